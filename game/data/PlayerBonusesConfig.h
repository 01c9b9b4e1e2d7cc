// Tuning of the in-round upgrades, per upgrade and level. Per-level tables are read with
// PlayerUpgradesExtension::GetUpgrade at the upgrade's level. Its fields land with the features
// that read them; the rest of the upgrade tuning joins with the upgrade effects.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class PlayerBonusesConfig : public Engine::Asset {
 public:
  // Factor on the hero's run speed, per IncreaseSpeed level.
  std::vector<float> RunningSpeedMultiplier;
  // Factor on the hero's reload time, per DecreaseReload level.
  std::vector<float> ReloadTimeMultiplier;
  // Factor on the hero's arrow damage, per IncreaseDamage level.
  std::vector<float> PlayerDamageMultiplier;
  // Factor on the wall's climb time, per StrongWall level.
  std::vector<float> WallClimbTimeMultiplier;
  // Factor on the hero's maximum health, per MoreHP level.
  std::vector<float> PlayerHPMultiplier;
  // Seconds off the hold time of ladders and barrels, per DecreasesActiveItemActivation level.
  std::vector<float> ItemActivateTimeDecreaser;
  // The ids of the level cameras that the new-upgrade showcase may borrow.
  std::vector<int> ShowingCameraIds;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerBonusesConfig, "Modules.QX.Data.PlayerBonusesConfig");

inline void Modules::QX::Data::PlayerBonusesConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  visitor.Field("RunningSpeedMultiplier", RunningSpeedMultiplier, Engine::Optional);
  visitor.Field("ReloadTimeMultiplier", ReloadTimeMultiplier, Engine::Optional);
  visitor.Field("PlayerDamageMultiplier", PlayerDamageMultiplier, Engine::Optional);
  visitor.Field("WallClimbTimeMultiplier", WallClimbTimeMultiplier, Engine::Optional);
  visitor.Field("PlayerHPMultiplier", PlayerHPMultiplier, Engine::Optional);
  visitor.Field("ShowingCameraIds", ShowingCameraIds, Engine::Optional);
  visitor.Field("ItemActivateTimeDecreaser", ItemActivateTimeDecreaser, Engine::Optional);
}

inline std::string_view Modules::QX::Data::PlayerBonusesConfig::GetTypeName() const {
  return Engine::TypeName<PlayerBonusesConfig>();
}
