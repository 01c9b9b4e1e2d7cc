// Ranged enemies taking aim.
#include "game/enemies/EnemyCanShootTracker.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

// Gives ranged enemies without a target a hero to shoot at. After Inject and Init, Run compares
// the shooters with each hero that has a transform and writes TargetedEntity on those in range.
// That component is also what the `_shooters` filter excludes, so an enemy that has taken aim is
// not looked at again while it keeps its target.
void EnemyCanShootTracker::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void EnemyCanShootTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shooters = &_world->Filter<Enemy, ViewHub::OrvaneView, RangeEnemyTag>().Exc<TargetedEntity, States::WaitTimer>().End();
  _heroes = &_world->Filter<Hero::Player, ViewHub::OrvaneView>().End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void EnemyCanShootTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _shooters->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  if (!_period.Due(_time->Time)) return;

  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& enemies = _world->GetPool<Enemy>();
  auto& onIce = _world->GetPool<OnIceTag>();
  auto& targets = _world->GetPool<TargetedEntity>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    Engine::Transform* heroTransform = views.Get(hero).Transform;
    if (heroTransform == nullptr) continue;
    const glm::vec3 heroPosition = heroTransform->GetPosition();
    for (const Engine::Ecs::Entity shooter : *_shooters) {
      if (onIce.Has(shooter)) continue;
      const Engine::Transform* transform = views.Get(shooter).Transform;
      Enemy& enemy = enemies.Get(shooter);
      // A shooter exactly at its range takes aim: with a squared range of 25, a hero 3 across and
      // 4 deep gives 9 + 16 = 25 and passes.
      if (transform == nullptr || glm::distance2(transform->GetPosition(), heroPosition) > enemy.Config.AttackSqrRange())
        continue;
      // Add instead of GetOrAdd relies on the filter having left out enemies that hold a target.
      // The hero is stored packed, so a reader can tell when it no longer lives.
      targets.Add(shooter) = TargetedEntity{_world->PackEntity(hero), heroTransform};
      if (EnemyAnimations* animations = enemy.Animations.Get()) animations->OnIdle();
    }
  }
}

}  // namespace Modules::QX::Enemies
