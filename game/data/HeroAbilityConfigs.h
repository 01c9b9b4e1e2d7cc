// The per-level records of the heroes' passives and ultimates. Each is one entry of a table in
// the heroes' configuration, read at the hero's passive or ultimate level with GetUpgrade.
#pragma once

#include "engine/core/Fields.h"

namespace Modules::QX::PlayerHeroes {

// --- Passives ---

// The StormTrooper's laser wall: damage per enemy collider that enters it.
struct LaserWallConfig {
  float LaserDamage = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) { visitor.Field("LaserDamage", LaserDamage, Engine::Optional); }
};

// The Ninja's slow traps: the first enemy on a trap is hurt, slowed for a while and dazed.
struct SlowTrapConfig {
  float TrapDamage = 0.0f;
  float SlowSpeedMultiplier = 1.0f;
  float SlowSpeedActiveTime = 0.0f;  // seconds

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("TrapDamage", TrapDamage, Engine::Optional);
    visitor.Field("SlowSpeedMultiplier", SlowSpeedMultiplier, Engine::Optional);
    visitor.Field("SlowSpeedActiveTime", SlowSpeedActiveTime, Engine::Optional);
  }
};

// The Archer's push on attack.
struct PushOnAttackConfig {
  float PushBackStrength = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("PushBackStrength", PushBackStrength, Engine::Optional);
  }
};

// --- Ultimates ---

// The Archer's barrage: the damage of each arrow.
struct ArrowBarrageConfig {
  float Damage = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) { visitor.Field("Damage", Damage, Engine::Optional); }
};

// The StormTrooper's laser: damage per enemy collider under the ray.
struct LaserConfig {
  float Damage = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) { visitor.Field("Damage", Damage, Engine::Optional); }
};

// The Ninja's smoke cloud: slows and dazes what it covers.
struct SmokeConfig {
  float SlowSpeedMultiplier = 1.0f;
  float Duration = 0.0f;  // seconds
  float Range = 0.0f;     // burst radius

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("SlowSpeedMultiplier", SlowSpeedMultiplier, Engine::Optional);
    visitor.Field("Duration", Duration, Engine::Optional);
    visitor.Field("Range", Range, Engine::Optional);
  }
};

// The Magician's fireball: sets what it covers burning.
struct FireballConfig {
  float DamagePerTick = 0.0f;  // damage per second of burning
  float Duration = 0.0f;       // seconds
  float Range = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("DamagePerTick", DamagePerTick, Engine::Optional);
    visitor.Field("Duration", Duration, Engine::Optional);
    visitor.Field("Range", Range, Engine::Optional);
  }
};

// The Military hero's bazooka blast.
struct BazookaConfig {
  float Damage = 0.0f;
  float Range = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("Damage", Damage, Engine::Optional);
    visitor.Field("Range", Range, Engine::Optional);
  }
};

}  // namespace Modules::QX::PlayerHeroes
