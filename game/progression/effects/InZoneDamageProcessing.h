// During unpaused play every zone victim takes its zone's damage each time its reload runs out,
// the first time in the frame it came in; a pause holds the reload where it stands.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::PlayerUpgrade {

class InZoneDamageProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _victims = nullptr;   // Enemy, InZoneDamaging
};

}  // namespace Modules::QX::PlayerUpgrade
