// The run state shared by every system of the game scene: the hero in use, the five hero
// levels, the stat bonus of bought talents and the level of each in-round upgrade. One is made
// per game-scene load; it is not saved by itself: the systems that own each value copy it from
// and to the saved-data cache.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/TypeName.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::PlayerHeroes {
struct StatsChange;  // the hero's stat changes from talents, defined with the hero levels
}

namespace Modules::QX::Data {

class PlayerUpgrades {
 public:
  PlayerUpgrades();

  PlayerSkinType CurrentSkin = PlayerSkinType::Archer;
  std::shared_ptr<PlayerHeroes::StatsChange> StatsChanged;  // empty until first set
  int ArcherLevel = 0;
  int MilitaryLevel = 0;
  int StormTrooperLevel = 0;
  int NinjaLevel = 0;
  int MagicianLevel = 0;
  std::map<PlayerUpgradeType, int> BonusLevels;

  // The mirrored level of `type`, 0 when it has none; reading never adds an entry, so a lookup
  // every frame leaves the map alone.
  int BonusLevel(PlayerUpgradeType type) const {
    const auto found = BonusLevels.find(type);
    return found != BonusLevels.end() ? found->second : 0;
  }
  // Every upgrade type back to level 0.
  void ResetBonuses();
  bool CurrentSkinEqual(PlayerSkinType skin) const { return skin == CurrentSkin; }
  // That hero's level field; any value that is not one of the other four gives Archer's.
  int& GetHeroesLevel(PlayerSkinType skin);

  // The enumerator name ("Money" for Money), or "UnknownBonus" for a value outside the enum.
  static std::string_view UpgradeTypeToString(PlayerUpgradeType type);
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerUpgrades, "Modules.QX.Data.PlayerUpgrades");
