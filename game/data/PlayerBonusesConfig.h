// Tuning of the in-round upgrades, per upgrade and level: one asset for all 35 types, handed to
// every system of the game scene. Per-level tables are read with PlayerUpgradesExtension::GetUpgrade
// at the upgrade's level (entry 0 for level 1, clamped). The defaults are those of a new asset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {

// One poison level's tuning.
struct PoisonLevelSettings {
  float PoisonDamage = 0.0f;
  float PoisonLifetime = 0.0f;
  float PoisonReload = 0.0f;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("PoisonDamage", PoisonDamage, Engine::Optional);
    v.Field("PoisonLifetime", PoisonLifetime, Engine::Optional);
    v.Field("PoisonReload", PoisonReload, Engine::Optional);
  }
};

// One shield level's tuning: what a full shield absorbs, and the seconds after it broke before it
// fills again.
struct ShieldConfig {
  float ShieldAdditionalHP = 0.0f;
  float ShieldRegenTime = 0.0f;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("ShieldAdditionalHP", ShieldAdditionalHP, Engine::Optional);
    v.Field("ShieldRegenTime", ShieldRegenTime, Engine::Optional);
  }
};

// Per level, the chance (0 to 1) that a shot or corpse upgrade acts on one occasion.
struct UpgradesProbabilitiesArray {
  std::vector<float> Values;

  void VisitFields(Engine::FieldVisitor& v) { v.Field("Values", Values, Engine::Optional); }
};

// A type without an entry always acts.
struct UpgradesProbabilities : Utils::OrvaneSerializedDictionary<PlayerUpgradeType, UpgradesProbabilitiesArray> {};

// An upgrade's picture (a sprite name) and the text of its hint.
struct UpgradeIcon {
  std::string AvailableIcon;
  std::string Description;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("AvailableIcon", AvailableIcon, Engine::Optional);
    v.Field("Description", Description, Engine::Optional);
  }
};

struct UpgradesIcons : Utils::OrvaneSerializedDictionary<PlayerUpgradeType, UpgradeIcon> {};

class PlayerBonusesConfig : public Engine::Asset {
 public:
  // The new-upgrade showcase: outline pulses, the camera's stay (unscaled) and the level cameras
  // it may borrow.
  float CycleTime = 0.0f;
  int Cycles = 0;
  float ShowingTime = 0.0f;
  std::vector<int> ShowingCameraIds;
  Data::UpgradesIcons Icons;

  // TripleShoot: spacing of extra arrows that find no enemy, the radius they look for one in,
  // their damage factor and, per level, how many a shot adds.
  float TripleShootArea = 0.0f;
  float TripleShootEnemyFindRange = 0.0f;
  float TripleShootDmgMultiplier = 0.0f;
  std::vector<int> TripleShootNumberOfArrows;

  // Ricochet.
  float RicochetDmgMultiplier = 0.0f;
  bool RicochetFromTripleShot = false;
  bool RicochetFromCrossShot = false;
  std::vector<int> NumberOfRicochet;

  // ExplosionShoot.
  float ExplosionShootDmgMultiplier = 0.0f;
  std::vector<float> ExplosionRange;

  // The hero's stat upgrades, per level.
  std::vector<float> RunningSpeedMultiplier;
  std::vector<float> ReloadTimeMultiplier;
  std::vector<float> PlayerDamageMultiplier;
  std::vector<float> PlayerHPMultiplier;
  // Seconds off the hold time of ladders and barrels, per DecreasesActiveItemActivation level.
  std::vector<float> ItemActivateTimeDecreaser;

  // CritShoot: the chance a missed crit adds, and per level the chance and the damage factor.
  float EachNonCritIncreaseChance = 0.0f;
  std::vector<float> CritChance;
  std::vector<float> CritDamageMultiplier;

  // Headshot: the chance a missed headshot adds, the enemy health share at or below which one may
  // happen, and per level the chance.
  float EachNonHeadshotIncreaseChance = 0.0f;
  float HealthPercentForHeadshot = 0.0f;
  std::vector<float> HeadshotChance;

  // Factor on the enemies' wall-climb time, per StrongWall level.
  std::vector<float> WallClimbTimeMultiplier;
  // Share of hit damage returned as hero health, per LifeDrain level.
  std::vector<float> DamageToLifeMultiplier;
  // Coins the Money upgrade pays.
  int AddMoneyBonus = 0;

  // Frost.
  float FrostActiveTime = 0.0f;
  std::vector<float> FrostSpeedMultiplier;

  // Spikes and saws.
  float SpikeDamage = 0.0f;
  float SpikeReloadTime = 0.0f;
  float SawDamage = 0.0f;
  float SawSpeed = 0.0f;
  float SawReloadTime = 0.0f;
  float SawEndPauseTime = 0.0f;

  // FireShot and its burning rings.
  Engine::Ref<ViewHub::ViewElement> FireRingPrefab;
  float FireLiveTime = 0.0f;
  float FireDamageReloadTime = 0.0f;
  float FireDamage = 0.0f;
  float FireRadiusMultiplier = 0.0f;

  // Necromancy: the raised knight's template and, per level, the chance a dead enemy rises.
  Engine::Ref<ViewHub::ViewElement> KnightTemplate;
  std::vector<float> NecromancyChance;

  // PoisonShot: the tint of a poisoned enemy's health bar, and per level the poison.
  glm::vec4 PoisionHPBarColor{0.0f, 1.0f, 0.0f, 1.0f};
  std::vector<PoisonLevelSettings> PoisonSettings;

  // ElectricShot, per level the push-back distance.
  std::vector<float> PushBackStrengths;
  float PushBackAnimationTime = 0.0f;

  Data::UpgradesProbabilities UpgradesProbabilities;
  std::vector<Data::ShieldConfig> ShieldConfig;

  // CrossShot: splits per arrow per level, the damage factor by split generation, and how far a
  // split arrow flies.
  std::vector<int> NumberOfCrossShot;
  std::vector<float> CrossShotEachShotDmgMultiplier{0.5f, 0.4f, 0.3f};
  float CrossShotFlyDistance = 30.0f;

  // The corpse upgrades: seconds from a corpse's roll to its burst or freeze, the share of the
  // time left between two blinks of a marked corpse, and each effect's tuning.
  float EffectActivatedTime = 0.0f;
  float PercentOfTimeForChangingMaterial = 0.0f;
  float FrostCorpseActiveTime = 0.0f;
  std::vector<float> FrostCorpseRange;
  std::vector<float> FrostCorpseSpeedMultiplier;
  std::vector<float> ExplosionCorpseShotDistance;
  std::vector<float> ExplosionCorpseDamage;

  // Damage of one blade contact.
  float BladeCircleDamage = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerBonusesConfig, "Modules.QX.Data.PlayerBonusesConfig");
