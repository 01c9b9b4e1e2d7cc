// The per-hero values and their lookup.
#include "game/data/PlayerConfig.h"

#include "engine/core/Log.h"

namespace Modules::QX::Data {

void PlayerConfig::VisitFields(Engine::FieldVisitor& visitor) {
  visitor.Field("Speed", Speed);
  visitor.Field("Damage", Damage);
  visitor.Field("HP", HP);
  visitor.Field("FlyCurve", FlyCurve);
  visitor.Field("ShootRange", ShootRange);
  visitor.Field("ReloadTime", ReloadTime);
  visitor.Field("BulletSpeed", BulletSpeed);
}

const PlayerConfig& PlayerConfigs::Get(PlayerSkinType skin) const {
  if (const auto found = find(skin); found != end()) return found->second;
  if (const auto archer = find(PlayerSkinType::Archer); archer != end()) return archer->second;
  // Only content without any hero gets here; the zero values keep the hero standing still.
  static const PlayerConfig none{};
  static const bool reported = (Engine::Log::Error("PlayerConfigs: no entry for Archer"), true);
  (void)reported;
  return none;
}

}  // namespace Modules::QX::Data
