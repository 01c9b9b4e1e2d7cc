// Shooters that have a target start their shooting animation every reload time; the projectile
// leaves at the animation's shoot moment. The barrel mini-boss stands still for a moment while it
// throws. Nothing starts while the enemies are paused.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class EnemyShootProcessing final : public Engine::Ecs::ISystem {
 public:
  // Seconds the barrel mini-boss's patrol stops for a throw.
  static constexpr float BarrelThrowWait = 1.1f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shooters = nullptr;  // Enemy, TargetedEntity, ShooterEnemy
  Engine::Ecs::Filter* _paused = nullptr;    // EnemiesPausedTag
};

}  // namespace Modules::QX::Enemies
