// The Glory rank talent: at the start of play on a world's first level (the loading view has
// just been hidden while play runs) it opens the upgrade choice for one free pick, and pauses
// play half a second of real time later. The pause lands only while that choice is still shown,
// so a pick made within the half second never leaves play paused with no screen to resume it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
}

namespace Modules::QX::PlayerTalents {

class GloryTalentProcessing final : public Engine::Ecs::ISystem {
 public:
  // Real seconds between opening the choice and the pause.
  static constexpr float PauseDelay = 0.5f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // Pauses `world` when its upgrade choice is still shown.
  static void PauseWhileChoiceShown(Engine::Ecs::World* world);

  const Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hidden = nullptr;  // LoadingViewHiddenSignal
  Engine::Ecs::Filter* _play = nullptr;    // GamePlayState
};

}  // namespace Modules::QX::PlayerTalents
