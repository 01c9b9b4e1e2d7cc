// The ricochet: a hero arrow that hit may bounce on to the nearest other targetable enemy that
// nothing has damaged yet this frame, up to the level's number of bounces. The bullet itself is
// re-aimed and re-armed, and its disposal request from the hit is taken back so that it flies
// on. Extra triple-shot arrows and cross-shot arrows bounce only where the tuning allows.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class Transform;
}
namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class RicochetProcessing final : public Engine::Ecs::ISystem {
 public:
  // The search starts here: an enemy this far (squared) or farther is never chosen.
  static constexpr float NOT_NEAR = 9999.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // Whether the bullet may still bounce; counts the bounce when it may.
  bool TakeBounce(Engine::Ecs::Entity bullet, int level);
  // Sets _nearEnemyEntity and _sqrMagnitude to the nearest candidate, or NullEntity.
  void FindNearest(Engine::Ecs::Entity bullet, glm::vec3 from);
  void Bounce(Engine::Ecs::Entity bullet, glm::vec3 from);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  // PlayerBulletTag, OrvaneView, BulletHitTrigger, LastHittedSignal
  Engine::Ecs::Filter* _hits = nullptr;
  // Enemy, OrvaneView, PlayerCanTargetTag; not HittedSignal
  Engine::Ecs::Filter* _targets = nullptr;
  Engine::Transform* _nearEnemy = nullptr;
  Engine::Ecs::Entity _nearEnemyEntity = Engine::Ecs::NullEntity;
  float _sqrMagnitude = NOT_NEAR;
};

}  // namespace Modules::QX::Hero
