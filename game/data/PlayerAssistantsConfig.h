// Tuning of the allies (knights, catapult, cannon, drones, archer towers), partly by upgrade
// level, and the values of the archer towers' effect arrows. Per-level tables are read with
// PlayerUpgradesExtension::GetUpgrade at the ally's upgrade level (entry 0 for level 1,
// clamped); PoisonSettings and ElectricShots are indexed by level - 1 unclamped and need an entry
// for every reachable level. Only the drones' speed and hover offsets have defaults of their own.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Hero {
class BulletTemplate;
}

namespace Modules::QX::Data {

// One archer tower type's values: damage and seconds between shots per level, the speed its
// arrows' flight time is worked out with, and the radius it looks for enemies in.
struct ArcherData {
  std::vector<float> Damage;
  std::vector<float> Reload;
  float BulletSpeed = 0.0f;
  float ShootRange = 0.0f;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("Damage", Damage, Engine::Optional);
    v.Field("Reload", Reload, Engine::Optional);
    v.Field("BulletSpeed", BulletSpeed, Engine::Optional);
    v.Field("ShootRange", ShootRange, Engine::Optional);
  }
};

// Keyed by the tower's archer upgrade; every tower standing in a level needs its entry.
struct BaseArcherDataDictionary : Utils::OrvaneSerializedDictionary<PlayerUpgradeType, ArcherData> {};

// One drone level's values.
struct DroneConfig {
  float DroneDamage = 0.0f;
  float AttackRange = 0.0f;
  float DroneReloadTime = 0.0f;
  float DroneBulletSpeed = 0.0f;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("DroneDamage", DroneDamage, Engine::Optional);
    v.Field("AttackRange", AttackRange, Engine::Optional);
    v.Field("DroneReloadTime", DroneReloadTime, Engine::Optional);
    v.Field("DroneBulletSpeed", DroneBulletSpeed, Engine::Optional);
  }
};

class PlayerAssistantsConfig : public Engine::Asset {
 public:
  // Knights: the radius a knight takes and keeps a target in, the radius it strikes in, one
  // strike's damage, its hit points, the seconds between strikes and how long a target may stay
  // out of the agro radius before it is dropped.
  float AgroRangeKnight = 0.0f;
  float AttackRangeKnight = 0.0f;
  float DamageKnight = 0.0f;
  float HPKnight = 0.0f;
  float ReloadKnight = 0.0f;
  float EnemyOutAgroTimeKnight = 0.0f;
  // Given to the knight's navigation agent.
  float SpeedKnight = 0.0f;
  float AngularSpeedKnight = 0.0f;
  float AccelerationKnight = 0.0f;
  // Seconds a dead knight lies before it sinks; its entity lives twice as long.
  float DisappearWaiterKnight = 0.0f;

  // Catapult: the thrown knight's template, seconds between throws per Catapult level, and the
  // throw's flight time and arc height.
  Engine::Ref<ViewHub::ViewElement> SpawnCatapult;
  std::vector<float> ReloadCatapult;
  float FlyTimeCatapult = 0.0f;
  float JumpPowerCatapult = 0.0f;

  // Cannon: the ball's template, its damage per Cannon level (also the base of the splash), the
  // seconds between shots, the speed its flight time is worked out with, and the splash.
  Engine::Ref<Hero::BulletTemplate> KernelCannon;
  std::vector<float> DamageCannon;
  float ReloadCannon = 0.0f;
  float BulletSpeedCannon = 0.0f;
  float ExplosionRangeCannon = 0.0f;
  float ExplosionDmgMultiplierCannon = 0.0f;

  // Drones: values per Drone level, the shot's template, the flight speed and the hover point
  // above a regular, a mini-boss and a boss target.
  std::vector<Data::DroneConfig> DroneConfig;
  Engine::Ref<Hero::BulletTemplate> DroneBullet;
  float DroneSpeed = 10.0f;
  glm::vec3 DroneFlyOffset{0.0f, 5.0f, -2.0f};
  glm::vec3 MinoBossFlyOffsetDrone{0.0f, 5.0f, -5.0f};
  glm::vec3 BossFlyOffsetDrone{0.0f, 5.0f, -8.0f};

  // Archer towers: the arrow's template and each tower type's values.
  Engine::Ref<Hero::BulletTemplate> ArcherBullet;
  BaseArcherDataDictionary BaseArchersData;

  // Seconds a frost archer's arrow slows its enemy, and the speed factor per FrostArcher level.
  float FrostActiveTime = 0.0f;
  std::vector<float> FrostSpeedMultiplier;
  // A fire archer's arrow: its burning ring's lifetime and seconds between its damage ticks, the
  // damage of the arrow and of each tick, and the ring's size factor.
  float FireLiveTime = 0.0f;
  float FireDamageReloadTime = 0.0f;
  float FireDamage = 0.0f;
  float FireRadiusMultiplier = 0.0f;
  // Poison of a poison archer's arrow, per PoisonArcher level.
  std::vector<PoisonLevelSettings> PoisonSettings;
  // Push-back distance of an electric archer's arrow, per ElectricArcher level.
  std::vector<float> ElectricShots;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerAssistantsConfig, "Modules.QX.Data.PlayerAssistantsConfig");
