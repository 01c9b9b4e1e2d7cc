// Whether a hero's passive is on: that hero is the one in use and its level has reached a
// Passive entry (passive level above 0).
#pragma once

#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::PlayerHeroes::PassiveSwitch {

inline bool IsOn(const Data::PlayerHeroesConfig& config, Data::PlayerUpgrades& upgrades, Data::PlayerSkinType owner) {
  return upgrades.CurrentSkin == owner && config.GetPassiveLevel(upgrades) > 0;
}

}  // namespace Modules::QX::PlayerHeroes::PassiveSwitch
