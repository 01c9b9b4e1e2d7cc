// One entry of a hero's level track or of a talent list, and the tracks of all five heroes.
// Entry i of a hero's track is granted from hero level i + 1 on. What a rank talent grants
// (RankUpgrade) joins with the talents and rank.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"
#include "game/data/StatsChange.h"

namespace Modules::QX::PlayerHeroes {

struct LevelUpgrade {
  enum class LevelUpgradeType : int { Passive = 0, Active = 1, StatsChange = 2, NewSkin = 3, RankUpgrade = 4 };

  int MoneyCost = 0;
  int RankToUpgrade = 0;
  LevelUpgradeType Type = LevelUpgradeType::Passive;
  int PassiveLevel = 0;  // for Passive: the hero's passive level from here on
  int ActiveLevel = 0;   // for Active: the hero's ultimate level from here on
  PlayerHeroes::StatsChange StatsChange;  // for StatsChange: the stat bonus

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("MoneyCost", MoneyCost, Engine::Optional);
    visitor.Field("RankToUpgrade", RankToUpgrade, Engine::Optional);
    visitor.Field("Type", Type, Engine::Optional);
    visitor.Field("PassiveLevel", PassiveLevel, Engine::Optional);
    visitor.Field("ActiveLevel", ActiveLevel, Engine::Optional);
    visitor.Field("StatsChange", StatsChange, Engine::Optional);
  }
};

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
