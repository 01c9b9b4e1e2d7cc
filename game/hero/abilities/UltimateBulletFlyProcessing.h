// Flies the ultimate projectiles in a straight line to the spot they were thrown at (the aim
// does not follow the enemy) and bursts each once its flight time has passed: its burst effects
// play, it goes at the end of the run, and every enemy collider within the record's range is
// hit once: the bazooka's damage, the fireball's burning (a second one starts the burn afresh)
// or the smoke's slow and daze.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class Collider;
}
namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::PlayerHeroes {

class UltimateBulletFlyProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::size_t MaxBurstColliders = 50;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Burst(Engine::Ecs::Entity projectile, glm::vec3 at);
  void Affect(Engine::Ecs::Entity projectile, Engine::Ecs::Entity enemy);
  static float RangeOf(Engine::Ecs::World& world, Engine::Ecs::Entity projectile);

  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _projectiles = nullptr;  // UltimateBullet, OrvaneView, UltimateBulletAnimations
  std::array<Engine::Collider*, MaxBurstColliders> _colliders{};
};

}  // namespace Modules::QX::PlayerHeroes
