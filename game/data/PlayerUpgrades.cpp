// The run state's defaults and lookups.
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Data {

// Gives the map an entry for each named type from the start.
PlayerUpgrades::PlayerUpgrades() { ResetBonuses(); }

void PlayerUpgrades::ResetBonuses() {
  for (const Engine::EnumValue& value : Engine::EnumNames<PlayerUpgradeType>::Values) {
    // Indexing adds a missing entry as well as overwriting an existing one.
    BonusLevels[static_cast<PlayerUpgradeType>(value.Value)] = 0;
  }
}

int& PlayerUpgrades::GetHeroesLevel(PlayerSkinType skin) {
  switch (skin) {
    case PlayerSkinType::StormTrooper: return StormTrooperLevel;
    case PlayerSkinType::Ninja: return NinjaLevel;
    case PlayerSkinType::Magician: return MagicianLevel;
    case PlayerSkinType::Military: return MilitaryLevel;
    // Leaves the switch for the shared return below, so a value outside the enum also gets a valid
    // reference, to Archer's level; writing through it changes Archer.
    case PlayerSkinType::Archer: break;
  }
  return ArcherLevel;
}

std::string_view PlayerUpgrades::UpgradeTypeToString(PlayerUpgradeType type) {
  for (const Engine::EnumValue& value : Engine::EnumNames<PlayerUpgradeType>::Values) {
    if (value.Value == static_cast<int>(type)) return value.Name;
  }
  return "UnknownBonus";
}

}  // namespace Modules::QX::Data
