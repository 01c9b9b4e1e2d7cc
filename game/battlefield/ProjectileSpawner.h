// Turns this frame's enemy shot requests into projectiles. Each throw aims at the request's own
// point or, without one, at the shooter's current target (no live target: no throw); it starts
// at the request's spawn point, or above the target for an icicle, and leaves a growing marker
// where it will land. A barrel carrier that threw its barrel fights on as a simple melee enemy.
// Requests of a kind with no configuration or template, or without a usable spawn point, are
// logged and dropped: they are content faults, and a throw from nowhere would be invisible.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class EnemyBossesConfig;
class GameConfig;
struct EnemyProjectileConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

struct ShootSignal;

class ProjectileSpawner final : public Engine::Ecs::ISystem {
 public:
  // How high above the ground point the marker lies and the projectile lands.
  static constexpr float LandingLift = 0.5f;
  // The marker outlives the flight a little, so it is still there at the landing.
  static constexpr float MarkerExtraLife = 0.1f;
  // Seconds in which a barrel carrier's health bar moves back to its place on the body.
  static constexpr float HPBarResetTime = 0.3f;

  // What a request's maker puts in ProjectileSpawn when the thrower has no start point (its
  // muzzle is missing from its template): such a request is logged and dropped.
  static glm::vec3 NoSpawnPoint();

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // The aim point of the throw; false when it has none (the shooter or its target is gone).
  bool FindAim(const ShootSignal& shot, glm::vec3& aim) const;
  glm::vec3 StartPoint(const ShootSignal& shot, glm::vec3 aim) const;
  void Spawn(const Data::EnemyProjectileConfig& config, glm::vec3 start, glm::vec3 aim,
             Engine::Ecs::Entity shooter);
  // The barrel carrier has thrown its barrel: from now on it is a simple melee enemy.
  void DropBarrel(Engine::Ecs::Entity shooter);

  Data::GameConfig* _config = nullptr;
  Data::EnemyBossesConfig* _bossesConfig = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shots = nullptr;  // ShootSignal
};

}  // namespace Modules::QX::Enemies
