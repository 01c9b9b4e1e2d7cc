// The lobby's world preview follows the current world (position 4): for each ChangeWorldSignal
// whose world differs from the preview shown, the old world's preview slides away along its
// local x in the signal's direction and is hidden, while the new one slides in from the other
// side; the start buttons hold still meanwhile and, once the new preview stands, every hero
// strikes its start pose a second of real time later. A signal without a direction (made when
// the level spawns) swaps the two in place. The slides run in game time.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class GameObject;
}
namespace Modules::QX::Data {
class LevelsConfig;
}

namespace Modules::QX::Flow {

class PreviewChangeProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float GameStartDelay = 1.0f;  // real seconds after the new preview stands

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // Every lobby start button's interactable flag, if the world still exists.
  static void SetStartButtonsInteractable(Engine::Ecs::World* world, bool interactable);

 private:
  void SlideOut(Engine::GameObject& piece, float direction) const;
  void SlideIn(Engine::GameObject& piece, float direction) const;

  Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;   // ChangeWorldSignal
  Engine::Ecs::Filter* _previews = nullptr;  // LevelsPreview
};

}  // namespace Modules::QX::Flow
