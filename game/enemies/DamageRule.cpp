// The revived hero's softer boss blows.
#include "game/enemies/DamageRule.h"

#include "game/data/AdsConfig.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Enemies::DamageRule {

// Decides whether a boss blow is scaled for a revived hero and applies the factor; BossDamage asks
// NeedToChangeDamage, and all three conditions must hold.
bool NeedToChangeDamage(bool heroRevived, const Data::GameConfig& config, const Data::RewardedConfig& rewarded) {
  return heroRevived && config.GetCurrentWorldIndex() == 0 &&
         config.GetWorldWaveNumber() == rewarded.LevelWhereDamageMultiply;
}

float BossDamage(float damage, bool heroRevived, const Data::GameConfig& config,
                 const Data::RewardedConfig* rewarded) {
  // The null test comes first because NeedToChangeDamage takes a reference.
  if (rewarded == nullptr || !NeedToChangeDamage(heroRevived, config, *rewarded)) return damage;
  return damage * rewarded->BossDamageMultiplier;
}

}  // namespace Modules::QX::Enemies::DamageRule
