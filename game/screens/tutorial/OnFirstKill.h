// The first-kill hint (position 116): at the first kill of the game, while a first-kill widget
// exists, play pauses and the widget fades in, holds and fades out on unscaled time; its end
// resumes play. Stored once run, so that it never runs again. It stands before the enemy
// destroyer, so it sees the kill in the frame the kill happens.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class TutorialConfig;
}

namespace Modules::QX::Tutorial {

class OnFirstKill final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::string_view SAVE_KEY = "qx_tutorial_first_kill";

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::TutorialConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _killed = nullptr;  // Enemy, DestroySignal
  Engine::Ecs::Filter* _views = nullptr;   // OnFirstKillUIView
};

}  // namespace Modules::QX::Tutorial
