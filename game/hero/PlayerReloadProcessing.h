// Counts the hero's shot cooldown down, only in gameplay and while not paused, so a cooldown
// survives a pause and the end of a round unchanged. A cooldown started earlier in the frame is
// already counted once in that frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Hero {

class PlayerReloadProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _reloads = nullptr;   // Reload
};

}  // namespace Modules::QX::Hero
