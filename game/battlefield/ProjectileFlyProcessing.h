// Flies every enemy projectile that has not landed: straight across the ground from its start to
// its landing point over its FlyTime, its height following the configured curve. A projectile is
// never stopped or deflected on its way.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

struct Projectile;

class ProjectileFlyProcessing final : public Engine::Ecs::ISystem {
 public:
  // The share of the flight done at `now`, 0..1; a flight of no time is done at once.
  static float Progress(const Projectile& projectile, float now);

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _flying = nullptr;  // Projectile, OrvaneView; not LandedTag
};

}  // namespace Modules::QX::Enemies
