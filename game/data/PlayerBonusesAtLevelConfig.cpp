/*
 * Finds the upgrade offer for a world and player level in two nested lists, and rejects content
 * whose list of worlds is empty.
 */
#include "game/data/PlayerBonusesAtLevelConfig.h"

#include "framework/utils/CollectionExtensions.h"
#include "game/rewarded/ContentChecks.h"

namespace Modules::QX::Data {

const BonusesAtLevel* PlayerBonusesAtLevelConfig::GetConfig(int world, int level) const {
  if (Config.empty()) return nullptr;
  // World 3 reads index 2; world 5 gives 0 - 1 = -1, clamped to 0.
  const WorldBonuses& bonuses = Utils::CollectionExtensions::SafeGetAt(Config, world % 5 - 1);
  if (bonuses.Config.empty()) return nullptr;
  // Points into this asset, so it must not outlive a change to Config.
  return &Utils::CollectionExtensions::SafeGetAt(bonuses.Config, level);
}

void PlayerBonusesAtLevelConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  if (visitor.Field("Config", Config, Engine::Optional) && Config.empty()) {
    Rewarded::RejectContent(visitor, "Config", "an offer list for at least one world");
  }
}

std::string_view PlayerBonusesAtLevelConfig::GetTypeName() const {
  return Engine::TypeName<PlayerBonusesAtLevelConfig>();
}

}  // namespace Modules::QX::Data
