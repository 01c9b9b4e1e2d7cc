// The chance that a shot or corpse upgrade acts on one occasion, by the upgrade's current level.
// A type the table does not list always acts.
#pragma once

#include <map>

#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/data/PlayerUpgradesExtension.h"

namespace Modules::QX::Data::UpgradesProbabilitiesExtension {

// The entry of the current level, clamped into the type's table; a type missing from the levels
// reads as level 0, which reads the first entry like level 1.
inline float GetProbability(const UpgradesProbabilities& probabilities, PlayerUpgradeType type,
                            const std::map<PlayerUpgradeType, int>& bonusLevels) {
  const auto entry = probabilities.find(type);
  if (entry == probabilities.end()) return 1.0f;
  const auto level = bonusLevels.find(type);
  return PlayerUpgradesExtension::GetUpgrade(entry->second.Values, level != bonusLevels.end() ? level->second : 0);
}

}  // namespace Modules::QX::Data::UpgradesProbabilitiesExtension
