// The cannon's aim and shots.
#include "game/allies/CannonAttackProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/AllyShots.h"
#include "game/allies/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/flow/Components.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"
#include "game/hero/LiveTarget.h"

namespace Modules::QX::PlayerAssistants {

using Data::PlayerUpgradeType;
using Engine::Ecs::Entity;
using ViewHub::OrvaneView;

// Carries a cannon shot through three stages, run in a fixed order each frame: choose the target
// and start the animation, turn toward it, and launch the ball when the animation's signal is on
// the cannon. CannonTarget passes the aim between stages and may live over many frames, while
// WaitTimer alone decides whether a cannon may choose again. Turning comes before launching
// because it also drops targets that are gone, so a cannon with a view does not launch at an enemy
// already marked for destruction.
void CannonAttackProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void CannonAttackProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _ready = &_world->Filter<Cannon>().Exc<States::WaitTimer>().End();
  _aiming = &_world->Filter<Cannon, CannonTarget, OrvaneView>().End();
  _firing = &_world->Filter<Cannon, CannonTarget, Hero::AnimationAttackEventSignal>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
  // AllyShotTag keeps other balls with CannonBulletTag out of this pool; AttackTarget puts the tag
  // on each ball it fires so that the ball can be found here later.
  _pool = &_world->Filter<Hero::Bullet, OrvaneView, Hero::CannonBulletTag, AllyShotTag, Hero::InPoolTag>().End();
}

void CannonAttackProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_upgrades == nullptr || _config == nullptr || _time == nullptr) return;
  const int level = _upgrades->BonusLevel(PlayerUpgradeType::Cannon);
  if (level <= 0) return;
  if (_signals->GetEntitiesCount() > 0) {
    auto& timers = _world->GetPool<States::WaitTimer>();
    // With a ReloadCannon of 4 and a draw of 0.25 the wait is 1. Plain Add fits because _ready
    // holds only cannons without a timer, and this must come before FindTarget, which walks the
    // same filter.
    for (const Entity cannon : *_ready)
      timers.Add(cannon).RemainingTime = _config->ReloadCannon * Engine::Random::Global().Value();
  }
  FindTarget();
  LookAtTarget();
  AttackTarget(level);
}

// Decides for each ready cannon from what the hero looks at. Without a hero the inner loop does
// nothing, and the cannon keeps its state and stays ready.
void CannonAttackProcessing::FindTarget() {
  auto& cannons = _world->GetPool<Cannon>();
  auto& targets = _world->GetPool<CannonTarget>();
  auto& timers = _world->GetPool<States::WaitTimer>();
  auto& heroes = _world->GetPool<Hero::Player>();
  for (const Entity cannon : *_ready) {
    for (const Entity heroEntity : *_heroes) {
      const Hero::Player& hero = heroes.Get(heroEntity);
      if (!Hero::IsLiveTarget(hero.LookAtEntity)) {
        // The old aim goes, but no timer is set, so the cannon stays ready and asks again on the
        // next run.
        targets.Del(cannon);
        continue;
      }
      if (CatapultAnimation* animation = cannons.Get(cannon).Animation.Get()) animation->OnAttack();
      const Engine::Transform* target = hero.LookAtTransform.Get();
      CannonTarget& aim = targets.GetOrAdd(cannon);
      aim.Target = target;
      // Without a transform the position already in the component stays, and nothing is read
      // through a null pointer.
      aim.TargetPosition = target != nullptr ? target->GetPosition() : aim.TargetPosition;
      aim.TargetEntity = hero.LookAtEntity;
      // The reload counts from the decision, not from the launch. With a reload of 3 and the shot
      // moment 0.5 into the animation, about 2.5 remain once the ball has left.
      timers.GetOrAdd(cannon).RemainingTime = _config->ReloadCannon;
    }
  }
}

void CannonAttackProcessing::LookAtTarget() {
  auto& targets = _world->GetPool<CannonTarget>();
  auto& views = _world->GetPool<OrvaneView>();
  for (const Entity cannon : *_aiming) {
    const CannonTarget& aim = targets.Get(cannon);
    Engine::Ecs::World* world = nullptr;
    Entity target = Engine::Ecs::NullEntity;
    // Unpack fails once the enemy's entity is gone, and DestroyTag catches one that still exists
    // but is on its way out. The tag is looked up in the world that Unpack returned, the one the
    // enemy belongs to.
    if (!aim.TargetEntity.Unpack(world, target) || world->GetPool<States::DestroyTag>().Has(target)) {
      targets.Del(cannon);
      continue;
    }
    Engine::Transform* transform = views.Get(cannon).Transform;
    const Engine::Transform* goal = aim.Target.Get();
    // Only the turn is skipped here; the target stays, so the cannon can still launch at its
    // recorded position.
    if (transform == nullptr || goal == nullptr) continue;
    glm::vec3 flat = goal->GetPosition() - transform->GetPosition();
    // Height is dropped so the cannon turns only about the vertical: an offset of (3, -2, 4)
    // becomes (3, 0, 4). A target straight above or below leaves a zero vector, which has no
    // heading, so the next line skips the turn.
    flat.y = 0.0f;
    if (flat != glm::vec3(0.0f)) transform->SetRotation(Engine::Math::LookRotation(flat));
  }
}

// Launches for each cannon that has both a target and the shot signal. The signal is not stored,
// so an early return here does not put the shot off until later.
void CannonAttackProcessing::AttackTarget(int level) {
  if (_gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  auto& cannons = _world->GetPool<Cannon>();
  auto& targets = _world->GetPool<CannonTarget>();
  for (const Entity cannon : *_firing) {
    const Engine::Transform* spawn = cannons.Get(cannon).KernelSpawn.Get();
    if (spawn == nullptr) continue;
    // A copy, so the aim stays as it was whatever taking or creating the ball does to the pools.
    const CannonTarget aim = targets.Get(cannon);
    const glm::vec3 start = spawn->GetPosition();
    const Entity ball = AllyShots::TakeOrCreate(*_world, *_pool, _config->KernelCannon.Get(), start);
    if (ball == Engine::Ecs::NullEntity) continue;
    _world->GetPool<AllyShotTag>().GetOrAdd(ball);
    Hero::Bullet& flight = _world->GetPool<Hero::Bullet>().GetOrAdd(ball);
    flight.Start = start;
    flight.Target = aim.Target;
    // This is where the enemy stood when the cannon decided, not where it is now. The flight time
    // below is worked out to the same point, so the two must stay in step.
    flight.TargetPosition = aim.TargetPosition;
    flight.TargetEntity = aim.TargetEntity;
    flight.SpawnTime = _time->Time;
    flight.FloatTime = Hero::BulletSpawner::CalculateFlyTime(start, aim.TargetPosition, _config->BulletSpeedCannon);
    _world->GetPool<Hero::CustomDamage>().GetOrAdd(ball).Value =
        Data::PlayerUpgradesExtension::GetUpgrade(_config->DamageCannon, level);
  }
}

}  // namespace Modules::QX::PlayerAssistants
