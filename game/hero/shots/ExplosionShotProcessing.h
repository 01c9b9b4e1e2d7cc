// The explosion shot: a hero arrow that hit something may burst and damage every enemy around
// the hit point. The burst finds enemies by their colliders on the enemy layer, so an enemy with
// several such colliders takes its share once per collider, and the enemy the arrow struck is
// usually among them.
#pragma once

#include <array>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class Collider;
}
namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class ExplosionShotProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr int MaxColliders = 50;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Explode(Engine::Ecs::Entity bullet, int level);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  // PlayerBulletTag, OrvaneView, BulletAnimations, HittedSignal
  Engine::Ecs::Filter* _hits = nullptr;
  // Filled by each burst's overlap query; allocated once with the system.
  std::array<Engine::Collider*, MaxColliders> _colliders{};
};

}  // namespace Modules::QX::Hero
