/*
 * Binds each tuning value of the in-round upgrades to its content key. One visitor pass covers the
 * base asset, then the showcase, shots, hero stats, traps, corpse effects and blades. Nested
 * entries such as poison levels, shields and icons bring their own VisitFields, so a new value
 * inside one of them is added there and not in this list.
 */
#include "game/data/PlayerBonusesConfig.h"

namespace Modules::QX::Data {

// A new member needs a line here as well as its declaration; without one the visitor does not see
// it and it keeps the default from the header.
void PlayerBonusesConfig::VisitFields(Engine::FieldVisitor& v) {
  Engine::Asset::VisitFields(v);
  constexpr int O = Engine::Optional;
  v.Field("CycleTime", CycleTime, O);
  v.Field("Cycles", Cycles, O);
  v.Field("ShowingTime", ShowingTime, O);
  v.Field("ShowingCameraIds", ShowingCameraIds, O);
  v.Field("Icons", Icons, O);
  v.Field("TripleShootArea", TripleShootArea, O);
  v.Field("TripleShootEnemyFindRange", TripleShootEnemyFindRange, O);
  v.Field("TripleShootDmgMultiplier", TripleShootDmgMultiplier, O);
  // Counts the arrows added to the normal one: an entry of 2 makes three arrows in all.
  v.Field("TripleShootNumberOfArrows", TripleShootNumberOfArrows, O);
  v.Field("RicochetDmgMultiplier", RicochetDmgMultiplier, O);
  v.Field("RicochetFromTripleShot", RicochetFromTripleShot, O);
  v.Field("RicochetFromCrossShot", RicochetFromCrossShot, O);
  v.Field("NumberOfRicochet", NumberOfRicochet, O);
  v.Field("ExplosionShootDmgMultiplier", ExplosionShootDmgMultiplier, O);
  v.Field("ExplosionRange", ExplosionRange, O);
  v.Field("RunningSpeedMultiplier", RunningSpeedMultiplier, O);
  v.Field("ReloadTimeMultiplier", ReloadTimeMultiplier, O);
  v.Field("PlayerDamageMultiplier", PlayerDamageMultiplier, O);
  v.Field("PlayerHPMultiplier", PlayerHPMultiplier, O);
  // Holds seconds to take off, not a factor like the four lists before it, so the entry that
  // changes nothing is 0 rather than 1.
  v.Field("ItemActivateTimeDecreaser", ItemActivateTimeDecreaser, O);
  v.Field("EachNonCritIncreaseChance", EachNonCritIncreaseChance, O);
  v.Field("CritChance", CritChance, O);
  v.Field("CritDamageMultiplier", CritDamageMultiplier, O);
  v.Field("EachNonHeadshotIncreaseChance", EachNonHeadshotIncreaseChance, O);
  v.Field("HealthPercentForHeadshot", HealthPercentForHeadshot, O);
  v.Field("HeadshotChance", HeadshotChance, O);
  v.Field("WallClimbTimeMultiplier", WallClimbTimeMultiplier, O);
  // With an entry of 0.1, a hit for 50 damage gives the hero 5 health.
  v.Field("DamageToLifeMultiplier", DamageToLifeMultiplier, O);
  v.Field("AddMoneyBonus", AddMoneyBonus, O);
  v.Field("FrostActiveTime", FrostActiveTime, O);
  v.Field("FrostSpeedMultiplier", FrostSpeedMultiplier, O);
  v.Field("SpikeDamage", SpikeDamage, O);
  v.Field("SpikeReloadTime", SpikeReloadTime, O);
  v.Field("SawDamage", SawDamage, O);
  v.Field("SawSpeed", SawSpeed, O);
  v.Field("SawReloadTime", SawReloadTime, O);
  v.Field("SawEndPauseTime", SawEndPauseTime, O);
  v.Field("FireRingPrefab", FireRingPrefab, O);
  v.Field("FireLiveTime", FireLiveTime, O);
  v.Field("FireDamageReloadTime", FireDamageReloadTime, O);
  v.Field("FireDamage", FireDamage, O);
  v.Field("FireRadiusMultiplier", FireRadiusMultiplier, O);
  v.Field("KnightTemplate", KnightTemplate, O);
  v.Field("NecromancyChance", NecromancyChance, O);
  // The key has to match content letter for letter, so its spelling cannot be changed on this side
  // alone.
  v.Field("PoisionHPBarColor", PoisionHPBarColor, O);
  v.Field("PoisonSettings", PoisonSettings, O);
  v.Field("PushBackStrengths", PushBackStrengths, O);
  v.Field("PushBackAnimationTime", PushBackAnimationTime, O);
  v.Field("UpgradesProbabilities", UpgradesProbabilities, O);
  v.Field("ShieldConfig", ShieldConfig, O);
  v.Field("NumberOfCrossShot", NumberOfCrossShot, O);
  // Indexed by split generation, not by upgrade level as NumberOfCrossShot is. The default list
  // gives 0.5 for the first generation, 0.4 for the second and 0.3 for the third.
  v.Field("CrossShotEachShotDmgMultiplier", CrossShotEachShotDmgMultiplier, O);
  v.Field("CrossShotFlyDistance", CrossShotFlyDistance, O);
  v.Field("EffectActivatedTime", EffectActivatedTime, O);
  // Because it is a share of the time left, the blinks quicken: at 0.25 with 2 seconds left the
  // next gap is 0.5 seconds, and with 1.5 left it is 0.375.
  v.Field("PercentOfTimeForChangingMaterial", PercentOfTimeForChangingMaterial, O);
  v.Field("FrostCorpseActiveTime", FrostCorpseActiveTime, O);
  v.Field("FrostCorpseRange", FrostCorpseRange, O);
  v.Field("FrostCorpseSpeedMultiplier", FrostCorpseSpeedMultiplier, O);
  v.Field("ExplosionCorpseShotDistance", ExplosionCorpseShotDistance, O);
  v.Field("ExplosionCorpseDamage", ExplosionCorpseDamage, O);
  v.Field("BladeCircleDamage", BladeCircleDamage, O);
}

std::string_view PlayerBonusesConfig::GetTypeName() const { return Engine::TypeName<PlayerBonusesConfig>(); }

}  // namespace Modules::QX::Data
