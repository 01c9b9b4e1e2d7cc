// Small lookups the climbing systems share.
#pragma once

#include "game/data/PlayerTypes.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Enemies::ClimbHelpers {

// The run's StrongWall level; 0 without the run state.
inline int StrongWallLevel(const Data::PlayerUpgrades* upgrades) {
  if (upgrades == nullptr) return 0;
  const auto found = upgrades->BonusLevels.find(Data::PlayerUpgradeType::StrongWall);
  return found != upgrades->BonusLevels.end() ? found->second : 0;
}

}  // namespace Modules::QX::Enemies::ClimbHelpers
