/*
 * Turns a run's experience into the current or next level by scanning the threshold table from the
 * front, and rejects an empty table when the fields are visited.
 */
#include "game/data/PlayerExperienceConfig.h"

#include "game/rewarded/ContentChecks.h"

namespace Modules::QX::Data {

// With thresholds 0, 10 and 25, experience 5 gives 0, 10 gives 1, and 25 passes the loop and gives
// 2.
int PlayerExperienceConfig::GetLevel(float exp) const {
  if (exp <= 0.0f) return -1;
  const int n = Count();
  for (int i = 0; i + 1 < n; ++i) {
    if (exp < static_cast<float>(ExpToEachLevel[static_cast<std::size_t>(i + 1)])) return i;
  }
  if (n > 0 && exp >= static_cast<float>(ExpToEachLevel.back())) return n - 1;
  return -1;
}

int PlayerExperienceConfig::GetNextLevel(float exp) const {
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    if (exp < static_cast<float>(ExpToEachLevel[static_cast<std::size_t>(i)])) return i;
  }
  // For an empty table this is -1, which is no valid index.
  return n - 1;
}

void PlayerExperienceConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  // The experience bar and the level-up check index the table: it may not be empty.
  if (visitor.Field("ExpToEachLevel", ExpToEachLevel) && ExpToEachLevel.empty()) {
    Rewarded::RejectContent(visitor, "ExpToEachLevel", "at least one threshold");
  }
}

std::string_view PlayerExperienceConfig::GetTypeName() const { return Engine::TypeName<PlayerExperienceConfig>(); }

}  // namespace Modules::QX::Data
