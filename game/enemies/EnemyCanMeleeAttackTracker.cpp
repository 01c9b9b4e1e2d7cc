// Melee swings.
#include "game/enemies/EnemyCanMeleeAttackTracker.h"

#include <cmath>

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/ecs/TimeService.h"
#include "framework/physics/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

// Lets melee enemies strike the target they already hold in TargetedEntity; nothing here chooses
// one. Inject supplies the clock and Init builds the filters, and both must come before Run. Run
// passes each matching enemy to Check, which leaves at the first condition not met, then starts
// the swing and, for a Victim, the standing fight. FightingTag carries that fight over to later
// checks.
void EnemyCanMeleeAttackTracker::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void EnemyCanMeleeAttackTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _enemies = &_world->Filter<Enemy, ViewHub::OrvaneView, TargetedEntity, MeleeEnemyTag, Physics::NavMeshAgentRef>()
                  .Exc<Climbing, FlyingTag>()
                  .End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void EnemyCanMeleeAttackTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  // The period is asked after these tests, so a paused or enemy-free frame does not reach it.
  if (_time == nullptr || _enemies->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  const float now = _time->Time;
  if (!_period.Due(now)) return;
  for (const Engine::Ecs::Entity enemy : *_enemies) Check(enemy, now);
}

void EnemyCanMeleeAttackTracker::Check(Engine::Ecs::Entity enemy, float now) {
  const TargetedEntity& targeted = _world->GetPool<TargetedEntity>().Get(enemy);
  Engine::Ecs::Entity target = Engine::Ecs::NullEntity;
  if (!_world->Unpack(targeted.TargetEntity, target) || !_world->GetPool<Hero::EnemyAttackableTag>().Has(target)) return;

  Enemy& self = _world->GetPool<Enemy>().Get(enemy);
  EnemyReload& reload = _world->GetPool<EnemyReload>().GetOrAdd(enemy);
  // With a ReloadTime of 1.5 and a last swing at 10.0, a check at 11.0 leaves and one at 11.5 goes
  // on.
  if (now - reload.LastAttackTime < self.Config.ReloadTime) return;

  const Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(enemy).Transform;
  const Engine::Transform* targetTransform = targeted.Target.Get();
  if (transform == nullptr || targetTransform == nullptr) return;
  const glm::vec3 position = transform->GetPosition();
  const glm::vec3 targetPosition = targetTransform->GetPosition();
  auto& fighting = _world->GetPool<FightingTag>();
  // Both sides are squared, which spares a root. FightingTag waives the reach test, so a held
  // enemy can keep swinging if the distance grows.
  if (glm::distance2(position, targetPosition) > self.Config.AttackSqrRange() && !fighting.Has(enemy)) return;

  EnemyAnimations* animations = self.Animations.Get();
  if (_world->GetPool<BossTag>().Has(enemy) || std::abs(position.y - targetPosition.y) < MaxHeightDifference) {
    if (animations != nullptr) animations->OnAttack();
    // Stamped only on a swing, so an enemy refused for its height does not have to reload before
    // it tries again.
    reload.LastAttackTime = now;
  }

  // Reached even when the height test refused the swing. Testing for the tag keeps later checks
  // from stopping the agent and going idle again.
  if (_world->GetPool<Victim>().Has(enemy) && !fighting.Has(enemy)) {
    if (animations != nullptr) animations->OnIdle();
    if (Engine::Nav::NavMeshAgent* agent = _world->GetPool<Physics::NavMeshAgentRef>().Get(enemy).Ref.Get())
      agent->SetStopped(true);
    fighting.Add(enemy);
  }
}

}  // namespace Modules::QX::Enemies
