#include "game/data/PlayerBonusesAtLevelConfig.h"

#include "framework/utils/CollectionExtensions.h"

namespace Modules::QX::Data {

const BonusesAtLevel* PlayerBonusesAtLevelConfig::GetConfig(int world, int level) const {
  if (Config.empty()) return nullptr;
  const WorldBonuses& bonuses = Utils::CollectionExtensions::SafeGetAt(Config, world % 5 - 1);
  if (bonuses.Config.empty()) return nullptr;
  return &Utils::CollectionExtensions::SafeGetAt(bonuses.Config, level);
}

void PlayerBonusesAtLevelConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  // No worlds at all plays as the random draw at every level-up.
  visitor.Field("Config", Config, Engine::Optional);
}

std::string_view PlayerBonusesAtLevelConfig::GetTypeName() const {
  return Engine::TypeName<PlayerBonusesAtLevelConfig>();
}

}  // namespace Modules::QX::Data
