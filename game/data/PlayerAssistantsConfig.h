// Tuning of the allies (knights, catapult, cannon, drones, archer towers).
// Its fields land with the allies; the values of the archer towers' effect arrows are here
// already, as the shot modifiers read them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "game/data/PlayerBonusesConfig.h"

namespace Modules::QX::Data {

class PlayerAssistantsConfig : public Engine::Asset {
 public:
  // Seconds a frost archer's arrow slows its enemy.
  float FrostActiveTime = 0.0f;
  // Speed factor of that slow, per FrostArcher level.
  std::vector<float> FrostSpeedMultiplier;
  // Seconds the burning ring of a fire archer's arrow lives.
  float FireLiveTime = 0.0f;
  // Damage of a fire archer's arrow.
  float FireDamage = 0.0f;
  // Size factor of that arrow's burning ring.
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

inline void Modules::QX::Data::PlayerAssistantsConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  visitor.Field("FrostActiveTime", FrostActiveTime, Engine::Optional);
  visitor.Field("FrostSpeedMultiplier", FrostSpeedMultiplier, Engine::Optional);
  visitor.Field("FireLiveTime", FireLiveTime, Engine::Optional);
  visitor.Field("FireDamage", FireDamage, Engine::Optional);
  visitor.Field("FireRadiusMultiplier", FireRadiusMultiplier, Engine::Optional);
  visitor.Field("PoisonSettings", PoisonSettings, Engine::Optional);
  visitor.Field("ElectricShots", ElectricShots, Engine::Optional);
}

inline std::string_view Modules::QX::Data::PlayerAssistantsConfig::GetTypeName() const {
  return Engine::TypeName<PlayerAssistantsConfig>();
}
