// The boss's lock to the wall's line.
#include "game/enemies/bosses/BossLockMoveTracker.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

void BossLockMoveTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _bosses = &_world->Filter<Enemy, BossTag, EnemyReload>().Exc<BossInRangeTag>().End();
}

void BossLockMoveTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& reloads = _world->GetPool<EnemyReload>();
  auto& locked = _world->GetPool<BossInRangeTag>();
  // A reload added at 0 has never been used: the boss has not attacked yet.
  for (const Engine::Ecs::Entity boss : *_bosses)
    if (reloads.Get(boss).LastAttackTime > 0.0f) locked.Add(boss);
}

}  // namespace Modules::QX::Enemies
