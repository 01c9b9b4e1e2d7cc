// One entry of a hero's level track or of a talent list, and the tracks of all five heroes.
// Entry i of a hero's track is granted from hero level i + 1 on; the step from level L is priced
// by entry L - 1 (entry 0 for a locked hero), so unlocking and the step to level 2 cost the same.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"
#include "game/data/StatsChange.h"

namespace Modules::QX::PlayerHeroes {

// What a rank talent grants: a power of its own, or (PlayerUpgrade) an in-round upgrade that the
// draw keeps out of the offers until the talent is bought. RankToUpgrade here is not read: the
// entry's own RankToUpgrade gates the talent.
struct RankUpgrade {
  enum class RankUpgradeType : int { Glory = 0, Inspire = 1, SuperAttack = 2, PlayerUpgrade = 3 };

  int RankToUpgrade = 0;
  RankUpgradeType Type = RankUpgradeType::Glory;
  Data::PlayerUpgradeType OpenedType = Data::PlayerUpgradeType::TripleShoot;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("RankToUpgrade", RankToUpgrade, Engine::Optional);
    visitor.Field("Type", Type, Engine::Optional);
    visitor.Field("OpenedType", OpenedType, Engine::Optional);
  }
};

using RankUpgradeType = RankUpgrade::RankUpgradeType;

struct LevelUpgrade {
  enum class LevelUpgradeType : int { Passive = 0, Active = 1, StatsChange = 2, NewSkin = 3, RankUpgrade = 4 };

  int MoneyCost = 0;
  int RankToUpgrade = 0;
  LevelUpgradeType Type = LevelUpgradeType::Passive;
  int PassiveLevel = 0;  // for Passive: the hero's passive level from here on
  int ActiveLevel = 0;   // for Active: the hero's ultimate level from here on
  PlayerHeroes::StatsChange StatsChange;  // for StatsChange: the stat bonus
  PlayerHeroes::RankUpgrade RankUpgrade;  // for RankUpgrade: the rank talent's effect

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("MoneyCost", MoneyCost, Engine::Optional);
    visitor.Field("RankToUpgrade", RankToUpgrade, Engine::Optional);
    visitor.Field("Type", Type, Engine::Optional);
    visitor.Field("PassiveLevel", PassiveLevel, Engine::Optional);
    visitor.Field("ActiveLevel", ActiveLevel, Engine::Optional);
    visitor.Field("StatsChange", StatsChange, Engine::Optional);
    visitor.Field("RankUpgrade", RankUpgrade, Engine::Optional);
  }
};

using LevelUpgradeType = LevelUpgrade::LevelUpgradeType;

struct LevelUpgrades {
  std::vector<LevelUpgrade> Upgrades;

  void VisitFields(Engine::FieldVisitor& visitor) { visitor.Field("Upgrades", Upgrades, Engine::Optional); }
};

// Every hero's track.
struct HeroesUpgrade : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, LevelUpgrades> {};

}  // namespace Modules::QX::PlayerHeroes

template <>
struct Engine::EnumNames<Modules::QX::PlayerHeroes::LevelUpgrade::LevelUpgradeType> {
  static constexpr EnumValue Values[] = {
      {"Passive", 0}, {"Active", 1}, {"StatsChange", 2}, {"NewSkin", 3}, {"RankUpgrade", 4},
  };
};

template <>
struct Engine::EnumNames<Modules::QX::PlayerHeroes::RankUpgrade::RankUpgradeType> {
  static constexpr EnumValue Values[] = {
      {"Glory", 0}, {"Inspire", 1}, {"SuperAttack", 2}, {"PlayerUpgrade", 3},
  };
};
