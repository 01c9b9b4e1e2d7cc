// Reading the projectile tuning. A flight of no time (or less) lands at once, so it is not refused.
#include "game/data/EnemyProjectileConfig.h"

#include "game/enemies/Components.h"
#include "game/battlefield/EnemyProjectileTemplate.h"

namespace Modules::QX::Data {

void EnemyProjectileConfig::VisitFields(Engine::FieldVisitor& v) {
  v.Field("ProjectilePrefab", ProjectilePrefab, Engine::Optional);
  v.Field("Damage", Damage, Engine::Optional);
  v.Field("FlyCurve", FlyCurve, Engine::Optional);
  v.Field("FlyTime", FlyTime, Engine::Optional);
  v.Field("DamageRadius", DamageRadius, Engine::Optional);
  v.Field("CanStun", CanStun, Engine::Optional);
  v.Field("StunDuration", StunDuration, Engine::Optional);
}

void EnemyProjectileConfigs::VisitFields(Engine::FieldVisitor& v) { OrvaneSerializedDictionary::VisitFields(v); }

const EnemyProjectileConfig* EnemyProjectileConfigs::Find(Enemies::ProjectileType type) const {
  const auto found = find(type);
  return found == end() ? nullptr : &found->second;
}

}  // namespace Modules::QX::Data
