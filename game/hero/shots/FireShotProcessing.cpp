// Burning hits and the rings they leave.
#include "game/hero/shots/FireShotProcessing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/hero/shots/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Gives each bullet hit a chance to burn. Burn chooses between the hero's and the archer's upgrade
// from the arrow's tag, rolls, and then produces two separate results: damage added to the enemy's
// HittedSignal, and a new entity asking for a fire ring. The ring request carries its own radius,
// lifetime, level and creator, so it does not depend on the bullet or the enemy afterwards.
void FireShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_assistants);
  injector.Fill(_upgrades);
}

void FireShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _hits = &_world->Filter<BulletHittedEnemySignal>().End();
}

void FireShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_bonuses == nullptr || _upgrades == nullptr) return;
  if (_play->GetEntitiesCount() == 0 || _hits->GetEntitiesCount() == 0) return;
  auto& hits = _world->GetPool<BulletHittedEnemySignal>();
  for (const Entity signal : *_hits) Burn(hits.Get(signal));
}

void FireShotProcessing::Burn(const BulletHittedEnemySignal& hit) {
  PlayerUpgradeType type = PlayerUpgradeType::FireShot;
  const Entity bullet = ShotQueries::Resolve(hit.Bullet, *_world);
  auto& fireArrows = _world->GetPool<FireShotTag>();
  if (bullet != NullEntity && fireArrows.Has(bullet)) {
    type = PlayerUpgradeType::FireArcher;
    // The tag is removed before the enemy is checked, so it marks a single hit, whether or not
    // that hit burns.
    fireArrows.Del(bullet);
  }
  // A ragdoll's collider can still report a hit on a body that is no longer an enemy.
  const Entity enemy = ShotQueries::Resolve(hit.Enemy, *_world);
  if (enemy == NullEntity || !_world->GetPool<Enemies::Enemy>().Has(enemy)) return;

  const float u = ShotRoll::Draw();
  const int level = ShotRoll::Level(*_upgrades, type);
  // A draw equal to the chance still burns: at a chance of 0.3, 0.3 succeeds and 0.31 fails.
  if (level <= 0 || u > ShotRoll::Chance(*_bonuses, *_upgrades, type)) return;
  const bool archer = type == PlayerUpgradeType::FireArcher;
  // Without the allies' config a fire archer's arrow does nothing; it does not fall back to the
  // hero's values.
  if (archer && _assistants == nullptr) return;
  const float damage = archer ? _assistants->FireDamage : _bonuses->FireDamage;
  // The burn is added to damage already waiting on the enemy and replaces none of it.
  _world->GetPool<HittedSignal>().GetOrAdd(enemy).Damage += damage;

  const Engine::Transform* transform = ShotQueries::TransformOf(*_world, enemy);
  // The damage above stands even if the enemy has no transform; only the ring is skipped.
  if (transform == nullptr) return;
  const glm::vec3 at = transform->GetPosition();
  SpawnFireRingSignal& ring = _world->GetPool<SpawnFireRingSignal>().Add(_world->NewEntity());
  // The ring is laid at height zero whatever the enemy's own height: an enemy at (3, 1.5, 7)
  // leaves it at (3, 0, 7).
  ring.Position = {at.x, 0.0f, at.z};
  ring.FireRadiusMultiplier = archer ? _assistants->FireRadiusMultiplier : _bonuses->FireRadiusMultiplier;
  ring.FireLiveTime = archer ? _assistants->FireLiveTime : _bonuses->FireLiveTime;
  ring.Level = level;
  ring.CreatorType = type;
}

}  // namespace Modules::QX::Hero
