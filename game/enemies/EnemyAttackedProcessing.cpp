// Melee and boss blows.
#include "game/enemies/EnemyAttackedProcessing.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/AdsConfig.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/DamageRule.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

namespace {

// Degrees between the two directions; 0 when either is too short to have one.
double AngleBetween(const glm::dvec3& a, const glm::dvec3& b, double degenerate) {
  const double lengths = glm::length(a) * glm::length(b);
  // Guards the division below. A boss standing exactly on its target therefore gets angle 0 and
  // hits.
  if (lengths < degenerate) return 0.0;
  // Rounding can push the quotient slightly past 1, where acos gives NaN; the clamp prevents that.
  // For example, forward (0, 0, 1) and a target at (1, 0, 1) give 1 / 1.414, which is 45 degrees.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0, 1.0)));
}

}  // namespace

// Run and Damage test each of these pointers for null before using it.
void EnemyAttackedProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_adsConfig);
  injector.Fill(_bossesConfig);
}

void EnemyAttackedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // Bosses are excluded so that they cannot strike here without the angle test. A boss lacking an
  // OrvaneView matches neither filter and deals no blow.
  _melee = &_world->Filter<Enemy, TargetedEntity, Hero::AnimationAttackEventSignal>().Exc<BossTag>().End();
  _bosses = &_world->Filter<Enemy, BossTag, ViewHub::OrvaneView, TargetedEntity, Hero::AnimationAttackEventSignal>()
                 .End();
  _revived = &_world->Filter<Hero::RevivedTag>().End();
}

void EnemyAttackedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& miniBosses = _world->GetPool<MiniBossTag>();
  // Mini-bosses strike like melee enemies, with no angle test, but their damage goes through the
  // boss rule. This loop runs first, so a boss hitting the same victim replaces the melee damage.
  for (const Engine::Ecs::Entity enemy : *_melee) HitTarget(enemy, Damage(enemy, miniBosses.Has(enemy)));

  // The limit applies to either side of forward, and an angle equal to it still hits. Without the
  // config it is 0, so only a target straight ahead is hit.
  const float angleToHit = _bossesConfig != nullptr ? _bossesConfig->AngleToHit : 0.0f;
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  for (const Engine::Ecs::Entity boss : *_bosses) {
    const Engine::Transform* self = views.Get(boss).Transform;
    const Engine::Transform* target = targets.Get(boss).Target.Get();
    if (self == nullptr || target == nullptr) continue;
    // The difference keeps its height part, so a target far above or below also widens the angle.
    const glm::dvec3 toTarget = glm::dvec3(target->GetPosition()) - glm::dvec3(self->GetPosition());
    if (AngleBetween(glm::dvec3(self->Forward()), toTarget, DegenerateLengths) > angleToHit) continue;
    HitTarget(boss, Damage(boss, true));
  }
}

float EnemyAttackedProcessing::Damage(Engine::Ecs::Entity attacker, bool boss) const {
  const float damage = _world->GetPool<Enemy>().Get(attacker).Config.Damage;
  if (!boss || _config == nullptr) return damage;
  // One revived entity is enough for the rule to see the hero as revived.
  return DamageRule::BossDamage(damage, _revived->GetEntitiesCount() > 0, *_config,
                                _adsConfig != nullptr ? &_adsConfig->RewardedConfig : nullptr);
}

void EnemyAttackedProcessing::HitTarget(Engine::Ecs::Entity attacker, float damage) {
  Engine::Ecs::Entity victim = Engine::Ecs::NullEntity;
  // A victim that died since it was targeted no longer unpacks, and the blow is dropped.
  if (!_world->Unpack(_world->GetPool<TargetedEntity>().Get(attacker).TargetEntity, victim)) return;
  // Set, not added: the later of two blows in one frame is the one that counts.
  _world->GetPool<EnemyHittedSignal>().GetOrAdd(victim).Damage = damage;
}

}  // namespace Modules::QX::Enemies
