// Clearing the wall at once.
#include "game/enemies/WallSweep.h"

#include <limits>

#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

void SweepTheWall(Engine::Ecs::World& world, const Engine::Ecs::Filter& enemies) {
  auto& live = world.GetPool<Enemy>();
  auto& onWall = world.GetPool<OnWallTag>();
  auto& climbing = world.GetPool<Climbing>();
  auto& hits = world.GetPool<Hero::HittedSignal>();
  for (const Engine::Ecs::Entity enemy : enemies) {
    // The largest finite blow, so that any enemy dies when the hits are applied.
    if (onWall.Has(enemy) || climbing.Has(enemy)) hits.GetOrAdd(enemy).Damage = std::numeric_limits<float>::max();
    if (EnemyAnimations* animations = live.Get(enemy).Animations.Get()) animations->ReturnToRun();
  }
}

}  // namespace Modules::QX::Enemies
