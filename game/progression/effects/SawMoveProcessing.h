// During unpaused play the running saws travel along x towards their next track end at
// SawSpeed, rest there for SawEndPauseTime and head for the other end.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerBonusesConfig;
}

namespace Modules::QX::PlayerUpgrade {

class SawMoveProcessing final : public Engine::Ecs::ISystem {
 public:
  // Closer than this to its end (or than one frame's travel) a saw has arrived.
  static constexpr float ArriveDistance = 0.1f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Move(Engine::Ecs::Entity saw, float deltaTime);

  const Modules::Ecs::TimeService* _time = nullptr;
  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _resting = nullptr;   // StoppedSaw
  Engine::Ecs::Filter* _running = nullptr;   // SawView, ActiveSawTag; not StoppedSaw
  Engine::Ecs::Filter* _tracks = nullptr;    // BaseSaw
};

}  // namespace Modules::QX::PlayerUpgrade
