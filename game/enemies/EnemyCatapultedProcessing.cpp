// Seating and throwing catapult riders.
#include "game/enemies/EnemyCatapultedProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyCanCatapultedComponent.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

// Carries a rider from touching a catapult to flying at the hero. Seat ties the two through the
// catapult's EnemySitting and starts the attack; Throw later empties that field and hands the
// rider to its EnemyCanCatapultedComponent. The FlyingTag set in Seat stays on through the flight,
// and the component removes it some time after the landing. Run seats before it throws, so a rider
// seated in this frame can also be thrown in it.
void EnemyCatapultedProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void EnemyCatapultedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _heroes = &_world->Filter<Hero::Player, ViewHub::OrvaneView>().End();
  _touched = &_world->Filter<Catapult, Physics::Triggered, TargetedEntity>().Exc<States::WaitTimer>().End();
  _throwing = &_world->Filter<Catapult, Hero::AnimationAttackEventSignal>().End();
  // EnemyDestroyer removes Enemy from a dead catapult but leaves Catapult, and that difference is
  // what this filter finds.
  _wrecked = &_world->Filter<Catapult>().Exc<Enemy>().End();
}

void EnemyCatapultedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_heroes->GetEntitiesCount() == 0) return;
  for (const Engine::Ecs::Entity catapult : *_touched) Seat(catapult);
  // With several heroes, the first one in the filter is the target for both throwing loops.
  const Engine::Ecs::Entity hero = (*_heroes)[0];
  for (const Engine::Ecs::Entity catapult : *_throwing) Throw(catapult, hero);
  // A catapult in both lists throws its rider once, because the first Throw empties the seat. A
  // wreck with no rider leaves Throw at once.
  for (const Engine::Ecs::Entity catapult : *_wrecked) Throw(catapult, hero);
}

bool EnemyCatapultedProcessing::IsAvailable(Engine::Ecs::Entity entity) const {
  return _world->IsEntityAlive(entity) && !_world->GetPool<States::DestroyTag>().Has(entity);
}

void EnemyCatapultedProcessing::StartAttack(Engine::Ecs::Entity catapult) {
  auto& enemies = _world->GetPool<Enemy>();
  if (!enemies.Has(catapult)) return;
  if (EnemyAnimations* animations = enemies.Get(catapult).Animations.Get()) animations->OnAttack();
}

void EnemyCatapultedProcessing::Seat(Engine::Ecs::Entity catapult) {
  Catapult& seat = _world->GetPool<Catapult>().Get(catapult);
  Engine::Ecs::Entity sitting = Engine::Ecs::NullEntity;
  // A rider that died or is being destroyed does not hold the seat, so the catapult can take
  // another.
  if (_world->Unpack(seat.EnemySitting, sitting) && IsAvailable(sitting)) {
    StartAttack(catapult);
    return;
  }

  const Engine::Ecs::Entity rider = _world->GetPool<Physics::Triggered>().Get(catapult).Other;
  if (!IsAvailable(rider) || !_world->GetPool<EnemyCanCatapulted>().Has(rider) ||
      _world->GetPool<FlyingTag>().Has(rider))
    return;

  StartAttack(catapult);
  const float reload = _world->GetPool<Enemy>().Has(catapult) ? _world->GetPool<Enemy>().Get(catapult).Config.ReloadTime : 0.0f;
  // The timer takes the catapult out of `_touched` while it lasts. Add is enough, since that
  // filter lets in only catapults without one.
  _world->GetPool<States::WaitTimer>().Add(catapult).RemainingTime = reload;

  // The agent goes off before the body is parented; left on, it would go on steering a transform
  // that the seat has to carry.
  if (_world->GetPool<Physics::NavMeshAgentRef>().Has(rider)) {
    if (Engine::Nav::NavMeshAgent* agent = _world->GetPool<Physics::NavMeshAgentRef>().Get(rider).Ref.Get())
      agent->SetEnabled(false);
  }
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  Engine::Transform* place = seat.EnemyPlace.Get();
  if (views.Has(rider) && views.Get(rider).Transform != nullptr && place != nullptr) {
    Engine::Transform& body = *views.Get(rider).Transform;
    body.SetParent(place, true);
    // Set after the parenting, since zero is measured from the new parent: the rider ends exactly
    // at the seat's place.
    body.SetLocalPosition(glm::vec3(0.0f));
  }
  seat.EnemySitting = _world->PackEntity(rider);
  if (EnemyCanCatapultedComponent* view = _world->GetPool<EnemyCanCatapulted>().Get(rider).View.Get()) view->OnSit();
  _world->GetPool<FlyingTag>().GetOrAdd(rider);
  // TargetedEntity comes back in Throw and PlayerCanTargetTag at the landing.
  _world->GetPool<MoveForward>().Del(rider);
  _world->GetPool<TargetedEntity>().Del(rider);
  _world->GetPool<PlayerCanTargetTag>().Del(rider);
}

void EnemyCatapultedProcessing::Throw(Engine::Ecs::Entity catapult, Engine::Ecs::Entity hero) {
  Catapult& seat = _world->GetPool<Catapult>().Get(catapult);
  Engine::Ecs::Entity rider = Engine::Ecs::NullEntity;
  if (!_world->Unpack(seat.EnemySitting, rider) || !IsAvailable(rider)) return;

  seat.EnemySitting = Engine::Ecs::PackedEntity{};
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  Engine::Transform* heroTransform = views.Get(hero).Transform;
  _world->GetPool<TargetedEntity>().GetOrAdd(rider) = TargetedEntity{_world->PackEntity(hero), heroTransform};
  if (views.Has(rider)) {
    if (Engine::Transform* body = views.Get(rider).Transform) {
      // Detached first, so the catapult no longer carries the rider and the rotation set next is
      // upright in the world.
      body->SetParent(nullptr, true);
      body->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
  }
  EnemyCanCatapultedComponent* view =
      _world->GetPool<EnemyCanCatapulted>().Has(rider) ? _world->GetPool<EnemyCanCatapulted>().Get(rider).View.Get() : nullptr;
  if (view == nullptr || heroTransform == nullptr || _config == nullptr) return;
  // The aim is the hero's position at this moment; the flight does not follow a hero that moves
  // on.
  view->FlyToPoint(heroTransform->GetPosition(), _config->CatapultedEnemyJumpPower, _config->CatapultedEnemyFly);
}

}  // namespace Modules::QX::Enemies
