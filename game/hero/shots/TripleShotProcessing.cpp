// Extra arrows for the frame's shots.
#include "game/hero/shots/TripleShotProcessing.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Adds shot signals next to the frame's existing ones, each carrying its own damage and a
// triple-shot tag. Run works out the damage once and rolls for each source shot; Multiply then has
// CollectNear fill the sorted _near list, hands its enemies one arrow each, and spreads the rest
// beside the aim point. MakeShot writes both kinds and reads _damage, so Run has to set that
// first. The hero supplies nothing but the sideways direction, yet without a live hero view no
// shot is multiplied.
void TripleShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void TripleShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shots = &_world->Filter<ShotSignal>().End();
  _heroes = &_world->Filter<Player, ViewHub::OrvaneView>().End();
  _enemies = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView>().End();
}

void TripleShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _bonuses == nullptr || _upgrades == nullptr) return;
  const int level = ShotRoll::Level(*_upgrades, PlayerUpgradeType::TripleShoot);
  if (level < 1 || _shots->GetEntitiesCount() == 0) return;
  _damage = _config->GetPlayerDamage(*_upgrades, *_bonuses) * _bonuses->TripleShootDmgMultiplier;
  auto& shots = _world->GetPool<ShotSignal>();
  for (const Entity hero : *_heroes) {
    const Engine::Transform* heroTransform = ShotQueries::TransformOf(*_world, hero);
    if (heroTransform == nullptr) continue;
    const glm::vec3 right = heroTransform->Right();
    for (const Entity shotEntity : *_shots) {
      if (!ShotRoll::Passes(*_bonuses, *_upgrades, PlayerUpgradeType::TripleShoot)) continue;
      // A copy: the extra shots grow the pool that holds the source shot.
      const ShotSignal shot = shots.Get(shotEntity);
      Multiply(shot, right, level);
    }
  }
}

void TripleShotProcessing::Multiply(const ShotSignal& shot, glm::vec3 right, int level) {
  glm::vec3 reference = shot.TargetPosition;
  // The search centres on where the target stands now; if its entity or transform is gone, the
  // position stored in the shot serves instead.
  if (ShotQueries::Resolve(shot.TargetEntity, *_world) != NullEntity) {
    if (const Engine::Transform* target = shot.Target.Get()) reference = target->GetPosition();
  }
  CollectNear(shot, reference);

  int arrows = GetUpgrade(_bonuses->TripleShootNumberOfArrows, level);
  for (const NearEnemy& enemy : _near) {
    if (arrows <= 0) break;
    Engine::Transform* transform = enemy.EnemyTransform.Get();
    // The list may hold an enemy whose object no longer resolves; its arrow then goes to the
    // reference point.
    MakeShot(shot.ShootPoint, enemy.EnemyEntity, transform,
             transform != nullptr ? transform->GetPosition() : reference);
    --arrows;
  }

  // The arrows that found no enemy spread beside the aim point, the odd one to the right.
  const int left = std::max(arrows, 0);
  // Steps run evenly to both sides, and zero is skipped below because the source arrow already
  // flies there. Three arrows left give -1, 1 and 2; two give -1 and 1; one gives just 1; none
  // leaves only the skipped zero.
  for (int k = -(left / 2); k <= left - left / 2; ++k) {
    if (k == 0) continue;
    // Spread around the shot's stored aim point, not around the reference used for the search.
    const glm::vec3 point = shot.TargetPosition + right * (static_cast<float>(k) * _bonuses->TripleShootArea);
    MakeShot(shot.ShootPoint, NullEntity, nullptr, point);
  }
}

void TripleShotProcessing::CollectNear(const ShotSignal& shot, glm::vec3 reference) {
  _near.clear();
  const float range = _bonuses->TripleShootEnemyFindRange;
  const float rangeSquared = range * range;
  for (const Entity enemy : *_enemies) {
    // The shot's own target already gets the source arrow, so it takes no extra one.
    if (ShotQueries::Refers(shot.TargetEntity, *_world, enemy)) continue;
    Engine::Transform* transform = ShotQueries::TransformOf(*_world, enemy);
    if (transform == nullptr) continue;
    const float distance = glm::distance2(transform->GetPosition(), reference);
    // Both sides are squared, so a range of 5 admits distances below 25; an enemy exactly at the
    // range is left out.
    if (distance < rangeSquared) AddNear({enemy, transform, distance});
  }
}

void TripleShotProcessing::AddNear(const NearEnemy& enemy) {
  // Finds the first held enemy that is not nearer, which is both the place to insert and the only
  // place an equal distance could be. With 4 and 9 held, 6 goes between them, while another 9
  // lands on the held one and is dropped.
  const auto at = std::lower_bound(_near.begin(), _near.end(), enemy.Distance,
                                   [](const NearEnemy& held, float distance) { return held.Distance < distance; });
  if (at != _near.end() && at->Distance == enemy.Distance) return;
  _near.insert(at, enemy);
}

void TripleShotProcessing::MakeShot(glm::vec3 from, Entity enemy, Engine::Transform* target, glm::vec3 at) {
  const Entity entity = _world->NewEntity();
  _world->GetPool<CustomDamage>().Add(entity).Value = _damage;
  _world->GetPool<TripleShootTag>().Add(entity);
  // Gone at the end of the frame's timers, so the marks it keeps leave nothing behind.
  _world->GetPool<States::DestroyTag>().Add(entity).DestroyTime = 0.0f;
  ShotSignal& shot = _world->GetPool<ShotSignal>().Add(entity);
  shot.ShootPoint = from;
  // For a spread arrow the target is null and TargetEntity stays at its default, so the position
  // alone gives the aim.
  shot.Target = target;
  shot.TargetPosition = at;
  if (enemy != NullEntity) shot.TargetEntity = _world->PackEntityWithWorld(enemy);
}

}  // namespace Modules::QX::Hero
