// Reading the projectile tuning, with the check that every flight takes time.
#include "game/data/EnemyProjectileConfig.h"

#include <string>

#include "engine/content/JsonFieldReader.h"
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

void EnemyProjectileConfigs::RefuseInstantFlights(const Engine::FieldVisitor& v, std::string_view fieldName) const {
  const auto* reader = dynamic_cast<const Engine::Content::JsonFieldReader*>(&v);
  if (reader == nullptr) return;
  for (std::size_t i = 0; i < valueData.size(); ++i) {
    if (valueData[i].FlyTime > 0.0f) continue;
    reader->Fail(reader->Path() + "/" + std::string(fieldName) + "/valueData/" + std::to_string(i) + "/FlyTime",
                 "a FlyTime above 0 seconds");
  }
}

const EnemyProjectileConfig* EnemyProjectileConfigs::Find(Enemies::ProjectileType type) const {
  const auto found = find(type);
  return found == end() ? nullptr : &found->second;
}

}  // namespace Modules::QX::Data
