// The allies' tuning as content lists it.
#include "game/data/PlayerAssistantsConfig.h"

#include "game/hero/BulletTemplate.h"

namespace Modules::QX::Data {

// Visits the base asset's fields before its own. A key here is the name content uses for the
// value, so a renamed member may keep its old key, while a changed key needs the same change in
// content.
void PlayerAssistantsConfig::VisitFields(Engine::FieldVisitor& v) {
  Engine::Asset::VisitFields(v);
  constexpr auto O = Engine::Optional;
  v.Field("AgroRangeKnight", AgroRangeKnight, O);
  v.Field("AttackRangeKnight", AttackRangeKnight, O);
  v.Field("DamageKnight", DamageKnight, O);
  v.Field("HPKnight", HPKnight, O);
  v.Field("ReloadKnight", ReloadKnight, O);
  v.Field("EnemyOutAgroTimeKnight", EnemyOutAgroTimeKnight, O);
  v.Field("SpeedKnight", SpeedKnight, O);
  v.Field("AngularSpeedKnight", AngularSpeedKnight, O);
  v.Field("AccelerationKnight", AccelerationKnight, O);
  v.Field("DisappearWaiterKnight", DisappearWaiterKnight, O);
  v.Field("SpawnCatapult", SpawnCatapult, O);
  v.Field("ReloadCatapult", ReloadCatapult, O);
  v.Field("FlyTimeCatapult", FlyTimeCatapult, O);
  v.Field("JumpPowerCatapult", JumpPowerCatapult, O);
  v.Field("KernelCannon", KernelCannon, O);
  v.Field("DamageCannon", DamageCannon, O);
  v.Field("ReloadCannon", ReloadCannon, O);
  v.Field("BulletSpeedCannon", BulletSpeedCannon, O);
  v.Field("ExplosionRangeCannon", ExplosionRangeCannon, O);
  v.Field("ExplosionDmgMultiplierCannon", ExplosionDmgMultiplierCannon, O);
  // In this class the name means the vector, not the struct of the same name, which is why the
  // header writes Data::DroneConfig for the element type.
  v.Field("DroneConfig", DroneConfig, O);
  v.Field("DroneBullet", DroneBullet, O);
  v.Field("DroneSpeed", DroneSpeed, O);
  // By default the three offsets share a height of 5 and differ in z: -2 for a regular target, -5
  // for a mini-boss, -8 for a boss.
  v.Field("DroneFlyOffset", DroneFlyOffset, O);
  v.Field("MinoBossFlyOffsetDrone", MinoBossFlyOffsetDrone, O);
  v.Field("BossFlyOffsetDrone", BossFlyOffsetDrone, O);
  v.Field("ArcherBullet", ArcherBullet, O);
  v.Field("BaseArchersData", BaseArchersData, O);
  // This and several keys below also exist in PlayerBonusesConfig. Each asset holds its own
  // values, so tuning one leaves the other alone.
  v.Field("FrostActiveTime", FrostActiveTime, O);
  v.Field("FrostSpeedMultiplier", FrostSpeedMultiplier, O);
  v.Field("FireLiveTime", FireLiveTime, O);
  v.Field("FireDamageReloadTime", FireDamageReloadTime, O);
  v.Field("FireDamage", FireDamage, O);
  v.Field("FireRadiusMultiplier", FireRadiusMultiplier, O);
  // A level 3 tower reads index 2, so a list of two entries is too short once level 3 can be
  // reached.
  v.Field("PoisonSettings", PoisonSettings, O);
  v.Field("ElectricShots", ElectricShots, O);
}

std::string_view PlayerAssistantsConfig::GetTypeName() const { return Engine::TypeName<PlayerAssistantsConfig>(); }

}  // namespace Modules::QX::Data
