// Poisoning hits and the poison's ticks.
#include "game/hero/shots/PoisonShotProcessing.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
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

// Each frame of unpaused play first advances the poisons already on enemies and then turns the
// frame's hit signals into new ones, so a fresh poison loses no time in the frame that applies it.
// A running poison lives wholly in its Poisoned component: Poison fills in two countdowns and the
// level's settings, and Tick runs them down, adds damage to the enemy's HittedSignal and removes
// the component at the end. While the component is there, further hits neither restart nor stack
// the poison.
void PoisonShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_assistants);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void PoisonShotProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _poisoned = &_world->Filter<Enemies::Enemy, Poisoned>().End();
  _hits = &_world->Filter<BulletHittedEnemySignal>().End();
}

void PoisonShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // The allies' config is not required here: without it the hero's own poison still works, and
  // Poison turns down just the archer's arrows.
  if (_bonuses == nullptr || _upgrades == nullptr) return;
  if (_play->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  Tick();
  auto& hits = _world->GetPool<BulletHittedEnemySignal>();
  for (const Entity signal : *_hits) Poison(hits.Get(signal));
}

void PoisonShotProcessing::Tick() {
  auto& poisons = _world->GetPool<Poisoned>();
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  const float delta = _time->DeltaTime;
  for (const Entity entity : *_poisoned) {
    Poisoned& poison = poisons.Get(entity);
    poison.RemainingTime -= delta;
    poison.RemainingReloadTime -= delta;
    // Expiry is tested before the reload, so damage falling due in the poison's last frame is not
    // dealt. With a lifetime of 3, a reload of 1 and steps of 0.5, the reload is exactly 0 at 1.0,
    // which is not yet below zero; damage comes at 1.5, and the next would fall at 3.0, when the
    // poison ends.
    if (poison.RemainingTime <= 0.0f) {
      if (Enemies::EnemyAnimations* animations = enemies.Get(entity).Animations.Get()) {
        animations->ReturnOriginHPBarColor();
      }
      poisons.Del(entity);
    } else if (poison.RemainingReloadTime < 0.0f) {
      // Added to the signal, not assigned, so damage the enemy already took this frame is kept.
      _world->GetPool<HittedSignal>().GetOrAdd(entity).Damage += poison.Settings.PoisonDamage;
      // The overrun is not carried over, so a long frame deals the damage once at most.
      poison.RemainingReloadTime = poison.Settings.PoisonReload;
    }
  }
}

void PoisonShotProcessing::Poison(const BulletHittedEnemySignal& hit) {
  PlayerUpgradeType type = PlayerUpgradeType::PoisonShot;
  const Entity bullet = ShotQueries::Resolve(hit.Bullet, *_world);
  auto& poisonArrows = _world->GetPool<PoisonShotTag>();
  // The tag is spent on the first hit, before the enemy and the roll are checked, so it is gone
  // even when nobody gets poisoned.
  if (bullet != NullEntity && poisonArrows.Has(bullet)) {
    type = PlayerUpgradeType::PoisonArcher;
    poisonArrows.Del(bullet);
  }
  // A ragdoll's collider can still report a hit on a body that is no longer an enemy.
  const Entity enemy = ShotQueries::Resolve(hit.Enemy, *_world);
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  if (enemy == NullEntity || !enemies.Has(enemy)) return;

  const int level = ShotRoll::Level(*_upgrades, type);
  // The level comes first so that an upgrade not taken draws no random number; moving the roll
  // would shift the sequence of a seeded run.
  if (level <= 0 || !ShotRoll::Passes(*_bonuses, *_upgrades, type)) return;
  auto& poisons = _world->GetPool<Poisoned>();
  if (poisons.Has(enemy) || _world->GetPool<Enemies::SnowBall>().Has(enemy) ||
      _world->GetPool<Enemies::Catapult>().Has(enemy)) {
    return;
  }
  const bool archer = type == PlayerUpgradeType::PoisonArcher;
  // Must stay ahead of the recolouring below, or the bar would be tinted with no poison to restore
  // it.
  if (archer && _assistants == nullptr) return;

  if (bullet != NullEntity) {
    auto& animations = _world->GetPool<BulletAnimations>();
    if (animations.Has(bullet)) {
      if (ViewComponents::BulletAnimations* view = animations.Get(bullet).Animations.Get()) view->OnAcid();
    }
  }
  if (Enemies::EnemyAnimations* animations = enemies.Get(enemy).Animations.Get()) {
    animations->SetHPBarColor(_bonuses->PoisionHPBarColor);
  }
  // Clamped, so a level raised past the table (a fallback card can reach 4) keeps its last entry.
  const Data::PoisonLevelSettings settings =
      GetUpgrade(archer ? _assistants->PoisonSettings : _bonuses->PoisonSettings, level);
  Poisoned& poison = poisons.Add(enemy);
  poison.RemainingTime = settings.PoisonLifetime;
  // Starting with a full reload puts the first damage one period after the hit.
  poison.RemainingReloadTime = settings.PoisonReload;
  poison.Settings = settings;
}

}  // namespace Modules::QX::Hero
