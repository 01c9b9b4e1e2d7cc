// Pushing enemies back.
#include "game/hero/shots/ElectricShotProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Scheduler.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/Components.h"
#include "game/hero/shots/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Decides for each hit signal whether the struck enemy is pushed, and carries the push out. Handle
// picks which upgrade governs the hit from the arrow's tag, then checks the enemy, the level, the
// roll and the kinds that may be pushed, and only then calls Push. Push relies on those checks and
// reads the enemy's component directly. The slide itself is a tween that runs on after Run
// returns, while a wait timer of the same length is set on the enemy.
void ElectricShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_assistants);
  injector.Fill(_upgrades);
}

void ElectricShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hits = &_world->Filter<BulletHittedEnemySignal>().End();
}

void ElectricShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // The allies' config is not required here, because only an electric archer's arrow needs it; the
  // other pushes work without it.
  if (_bonuses == nullptr || _upgrades == nullptr || _hits->GetEntitiesCount() == 0) return;
  auto& hits = _world->GetPool<BulletHittedEnemySignal>();
  for (const Entity signal : *_hits) Handle(hits.Get(signal));
}

void ElectricShotProcessing::Handle(const BulletHittedEnemySignal& hit) {
  PlayerUpgradeType type = PlayerUpgradeType::ElectricShot;
  const Entity bullet = ShotQueries::Resolve(hit.Bullet, *_world);
  auto& electricArrows = _world->GetPool<ElectricShotTag>();
  if (bullet != NullEntity && electricArrows.Has(bullet)) {
    type = PlayerUpgradeType::ElectricArcher;
    // The tag is spent by the first hit handled, even if the enemy is gone or the roll fails.
    // Should the same arrow hit again, that hit is judged by the hero's own upgrade.
    electricArrows.Del(bullet);
  }
  // A ragdoll's collider can still report a hit on a body that is no longer an enemy.
  const Entity enemy = ShotQueries::Resolve(hit.Enemy, *_world);
  if (enemy == NullEntity || !_world->GetPool<Enemies::Enemy>().Has(enemy)) return;

  const int level = ShotRoll::Level(*_upgrades, type);
  // The level is tested first, so an upgrade that is not owned never reaches the roll.
  if (level < 1 || !ShotRoll::Passes(*_bonuses, *_upgrades, type)) return;
  // This check also rules out a null bullet, which Push would otherwise pass to the animation
  // pool.
  if (!Pushable(bullet, enemy)) return;
  const bool archer = type == PlayerUpgradeType::ElectricArcher;
  if (archer && _assistants == nullptr) return;
  // Clamped, so a level raised past the table (a fallback card can reach 4) keeps its last entry.
  const float strength = GetUpgrade(archer ? _assistants->ElectricShots : _bonuses->PushBackStrengths, level);
  Push(bullet, enemy, strength);
}

bool ElectricShotProcessing::Pushable(Entity bullet, Entity enemy) const {
  // An electric archer's arrow needs this tag too: the electric tag picks the upgrade but does not
  // by itself allow a push.
  if (bullet == NullEntity || !_world->GetPool<PlayerBulletTag>().Has(bullet)) return false;
  return !_world->GetPool<Enemies::Climbing>().Has(enemy) && !_world->GetPool<Enemies::BossTag>().Has(enemy) &&
         !_world->GetPool<Enemies::MiniBossTag>().Has(enemy) && !_world->GetPool<Enemies::FlyingTag>().Has(enemy);
}

void ElectricShotProcessing::Push(Entity bullet, Entity enemy, float strength) {
  auto& animations = _world->GetPool<BulletAnimations>();
  if (animations.Has(bullet)) {
    if (ViewComponents::BulletAnimations* view = animations.Get(bullet).Animations.Get()) view->OnLighting();
  }
  const float slide = _bonuses->PushBackAnimationTime;
  if (Engine::Transform* transform = ShotQueries::TransformOf(*_world, enemy)) {
    // The tween's functions hold a bare transform pointer and outlive this call. The link watches
    // the owning object through this reference, so the tween is tied to that object's life.
    const Engine::Ref<Engine::GameObject> owner = &transform->GetGameObject();
    // The end value is an offset because the tween is relative: an enemy facing (0, 0, 1) pushed
    // with strength 2 moves by (0, 0, -2), from wherever it stands.
    Engine::Tween::Default()
        .To([transform] { return transform->GetPosition(); },
            [transform](glm::vec3 position) { transform->SetPosition(position); },
            -transform->Forward() * strength, slide)
        .SetRelative()
        .SetEase(Engine::Tween::Ease::Linear)
        .SetUpdate(Engine::Tween::UpdateType::Fixed)
        .SetTarget(transform)
        .SetLink([owner] { return static_cast<bool>(owner); });
  }

  auto& fights = _world->GetPool<Enemies::FightingTag>();
  if (fights.Has(enemy)) fights.Del(enemy);
  // The wait matches the slide's length, so the enemy does not set off while it is still being
  // moved. An existing timer is overwritten, not extended.
  _world->GetPool<States::WaitTimer>().GetOrAdd(enemy).RemainingTime = slide;
  if (Enemies::EnemyAnimations* look = _world->GetPool<Enemies::Enemy>().Get(enemy).Animations.Get()) look->ReturnToRun();
  // Dropping the target lets the target finder give the shooter a new one.
  auto& targets = _world->GetPool<Enemies::TargetedEntity>();
  // Barrel enemies keep their target even though they may carry the shooter component.
  if (_world->GetPool<Enemies::ShooterEnemy>().Has(enemy) && !_world->GetPool<Enemies::BarrelEnemy>().Has(enemy) &&
      targets.Has(enemy)) {
    targets.Del(enemy);
  }
}

}  // namespace Modules::QX::Hero
