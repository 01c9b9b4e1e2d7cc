// What every shot modifier asks before it acts: the upgrade's level in the run and the roll
// against its chance for that level. The roll draws from the game's shared random source, so a
// seeded run rolls the same way.
#pragma once

#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero::ShotRoll {

// The run's level of `type`; 0 while it is not taken.
int Level(const Data::PlayerUpgrades& upgrades, Data::PlayerUpgradeType type);
// The chance of `type` at its current level (1 for a type without a chance table).
float Chance(const Data::PlayerBonusesConfig& bonuses, const Data::PlayerUpgrades& upgrades,
             Data::PlayerUpgradeType type);
// A fresh uniform value in [0, 1]; the roll passes when it is not above the chance.
float Draw();
bool Passes(const Data::PlayerBonusesConfig& bonuses, const Data::PlayerUpgrades& upgrades,
            Data::PlayerUpgradeType type);

}  // namespace Modules::QX::Hero::ShotRoll
