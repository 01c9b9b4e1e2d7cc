// The laser wall's burn.
#include "game/hero/abilities/LaserWallOnTouch.h"

#include "engine/ecs/World.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/EnemyContact.h"

namespace Modules::QX::PlayerHeroes::OrvaneComponents {

// Turns a collider entering the wall into damage on the enemy's HittedSignal. The contact needs
// the config from content, the upgrades that Start takes from the scene container unless they were
// set before, and the world handed over by SetWorld; until all three are there, touches are
// ignored.
void LaserWallOnTouch::Start() {
  if (_playerUpgrades != nullptr) return;
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->SafeGetComponent(_playerUpgrades);
  }
}

void LaserWallOnTouch::OnTriggerEnter(Engine::Collider& other) {
  const Data::PlayerHeroesConfig* config = _config.Get();
  // The wall holds a plain pointer to the world, so it asks whether that world still exists before
  // using it.
  if (config == nullptr || _playerUpgrades == nullptr || !Engine::Ecs::World::Exists(_world)) return;
  const Engine::Ecs::Entity enemy = EnemyContact::TaggedEnemyOf(*_world, other);
  if (enemy == Engine::Ecs::NullEntity) return;
  const LaserWallConfig record =
      Data::PlayerUpgradesExtension::GetUpgrade(config->LaserWallConfig, config->GetPassiveLevel(*_playerUpgrades));
  // Summed with other hits on the same enemy: two colliders entering at a LaserDamage of 5 make
  // 10.
  _world->GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage += record.LaserDamage;
}

void LaserWallOnTouch::SetConfig(Data::PlayerHeroesConfig* config) { _config = config; }

void LaserWallOnTouch::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_config", _config, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes::OrvaneComponents
