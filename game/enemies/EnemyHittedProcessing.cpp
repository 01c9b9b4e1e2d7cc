// The enemies' hits.
#include "game/enemies/EnemyHittedProcessing.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/utils/Misc.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/ShowTakenDamageComponent.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

// Each service is tested for null where it is used: HitEnemy falls back on the damage it was
// given, and the boss rules are skipped without their config.
void EnemyHittedProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
  injector.Fill(_bossesConfig);
  injector.Fill(_time);
}

void EnemyHittedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hitted = &_world->Filter<Enemy, Hero::HittedSignal>().End();
  // This filter asks for the signal alone, since a bullet hit lives on an entity of its own and
  // names its enemy by a packed reference. Several signals may name the same enemy in one run.
  _bulletHits = &_world->Filter<Hero::BulletHittedEnemySignal>().End();
}

void EnemyHittedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_hitted->GetEntitiesCount() == 0 && _bulletHits->GetEntitiesCount() == 0) return;
  // The flag gathers over every HitEnemy call of this run, so it is cleared before the loops; ten
  // strong hits still end in one sound and one pulse.
  _playVibroOnHit = false;

  auto& enemies = _world->GetPool<Enemy>();
  auto& hits = _world->GetPool<Hero::HittedSignal>();
  for (const Engine::Ecs::Entity entity : *_hitted) {
    const Hero::HittedSignal& hit = hits.Get(entity);
    HitEnemy(enemies.Get(entity), entity, hit.Damage, hit.IsShowDamage);
  }

  auto& bulletHits = _world->GetPool<Hero::BulletHittedEnemySignal>();
  for (const Engine::Ecs::Entity signal : *_bulletHits) {
    const Hero::BulletHittedEnemySignal& hit = bulletHits.Get(signal);
    Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
    // The named enemy may have gone since the signal was made, belong to another world, or no
    // longer carry Enemy. Unpack has to come first because it fills in the entity that Has then
    // looks up.
    if (!hit.Enemy.Unpack(entity) || hit.Enemy.World != _world || !enemies.Has(entity)) continue;
    HitEnemy(enemies.Get(entity), entity, hit.CustomDamage, hit.IsShowDamage);
  }

  const float now = _time != nullptr ? _time->Time : 0.0f;
  // With a least gap of 0.3, strong hits at 10.0, 10.2 and 10.4 pulse at 10.0 and 10.4. The
  // starting value of -999 lets the first strong hit through.
  if (_playVibroOnHit && now - _lastVibroTime > _playVibroDeltaTime) {
    if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnEnemyHit();
    Utils::Misc::PlayVibro(HitHaptic);
    _lastVibroTime = now;
  }
}

void EnemyHittedProcessing::HitEnemy(Enemy& enemy, Engine::Ecs::Entity entity, float damage, bool isShowDamage) {
  // Zero or less means the hit brings no figure of its own, so the player's current damage takes
  // its place. The replaced value is also the one shown as a number and compared with the pulse
  // threshold below.
  if (damage <= 0.0f && _config != nullptr && _upgrades != nullptr && _bonuses != nullptr) {
    damage = _config->GetPlayerDamage(*_upgrades, *_bonuses);
  }
  enemy.SetHP(enemy.CurrentHP - damage);
  // Health is read back after SetHP, so the share reflects what was really stored: 30 left of 120
  // gives 0.25.
  const float share = enemy.CurrentHP / enemy.Config.HP;
  if (EnemyAnimations* animations = enemy.Animations.Get()) animations->OnHit(share);

  if (isShowDamage) {
    auto& shows = _world->GetPool<ShowTakenDamage>();
    if (shows.Has(entity)) {
      if (ShowTakenDamageComponent* view = shows.Get(entity).View.Get()) view->ShowDamage(damage);
    }
  }

  auto& bosses = _world->GetPool<SimpleBoss>();
  if (bosses.Has(entity) && _bossesConfig != nullptr) {
    SimpleBoss& boss = bosses.Get(entity);
    // The loss is counted from the last summon, not per hit. With a step of 100 and a mark of 500,
    // falling to 450 does nothing, falling to 390 summons and moves the mark to 390, so the next
    // call comes at 290. One blow worth several steps still asks once.
    if (boss.LastSpawnHP - enemy.CurrentHP >= _bossesConfig->HPLoseToSpawn) {
      _world->GetPool<SummonSignal>().GetOrAdd(entity);
      boss.LastSpawnHP = enemy.CurrentHP;
    }
    auto& views = _world->GetPool<ViewHub::OrvaneView>();
    if (views.Has(entity)) {
      if (Engine::GameObject* object = views.Get(entity).EngineObject.Get()) {
        const glm::vec2 range = _bossesConfig->SimpleBossScale;
        // Runs from x at no health to y at full health: a range of (1, 2) and a share of 0.25 give
        // a scale of 1.25. The clamp keeps a blow past zero from shrinking the boss below x.
        const float scale = range.x + (range.y - range.x) * std::clamp(share, 0.0f, 1.0f);
        object->GetTransform().SetLocalScale(glm::vec3(scale));
      }
    }
  }

  // An enemy already at zero can be hit again by a later signal of the same run; GetOrAdd keeps
  // that to one request.
  if (enemy.CurrentHP <= 0.0f) _world->GetPool<Flow::DestroySignal>().GetOrAdd(entity);
  if (_config != nullptr && damage >= _config->MinDamageToPlayVibro) _playVibroOnHit = true;
}

}  // namespace Modules::QX::Enemies
