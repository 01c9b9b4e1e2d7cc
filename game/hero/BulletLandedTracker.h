// Disarms and disposes of bullets that flew too long without a hit: hero bullets after twice
// their flight time (they rest on their aim a while, where a moving enemy may still walk into
// them), the allies' after 1.2 times.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Hero {

class BulletLandedTracker final : public Engine::Ecs::ISystem {
 public:
  static constexpr float PlayerBulletLifeFactor = 2.0f;
  static constexpr float OtherBulletLifeFactor = 1.2f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _bullets = nullptr;  // Bullet, BulletAnimations, BulletHitTrigger; not InPoolTag
};

}  // namespace Modules::QX::Hero
