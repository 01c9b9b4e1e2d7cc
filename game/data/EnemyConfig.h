// One enemy kind's tuning: a row of GameConfig.EnemyConfigs. A new record's values are the
// defaults content may leave out.
#pragma once

#include "engine/core/Fields.h"
#include "game/data/EnemyTypes.h"

namespace Modules::QX::Data {

struct EnemyConfig {
  EnemyTypes Type = EnemyTypes::Tutorial;
  float HP = 1.0f;
  float Speed = 0.0f;  // units per second
  float Damage = 0.0f;
  float AttackRange = 0.0f;
  float ReloadTime = 0.0f;  // seconds between two attacks
  float DisappearWaiter = 2.0f;  // seconds a body stays before it sinks
  float ExpGain = 1.0f;
  float LadderClimbTime = 0.0f;
  float WallClimbTime = 0.0f;
  float BarricadeClimbTime = 2.0f;

  float AttackSqrRange() const { return AttackRange * AttackRange; }

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("HP", HP, Engine::Optional);
    v.Field("Speed", Speed, Engine::Optional);
    v.Field("Damage", Damage, Engine::Optional);
    v.Field("AttackRange", AttackRange, Engine::Optional);
    v.Field("ReloadTime", ReloadTime, Engine::Optional);
    v.Field("DisappearWaiter", DisappearWaiter, Engine::Optional);
    v.Field("ExpGain", ExpGain, Engine::Optional);
    v.Field("LadderClimbTime", LadderClimbTime, Engine::Optional);
    v.Field("WallClimbTime", WallClimbTime, Engine::Optional);
    v.Field("BarricadeClimbTime", BarricadeClimbTime, Engine::Optional);
  }
};

}  // namespace Modules::QX::Data
