// Hero levels, rank thresholds, the two talent lists and the hero ability tables. So far it holds
// what the hero itself reads: each hero's level track (for the premium look) and the main talent
// list (for the battle's stat bonus); the rest joins with the heroes, talents and abilities.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "game/data/LevelUpgrade.h"
#include "game/data/StatsChange.h"

namespace Modules::QX::Data {

class PlayerUpgrades;

class PlayerHeroesConfig : public Engine::Asset {
 public:
  PlayerHeroes::HeroesUpgrade HeroesUpgrade;
  PlayerHeroes::LevelUpgrades Talents;

  // Whether a NewSkin entry lies among the entries the current hero's level has reached. A hero
  // value outside the five reads as Archer.
  bool IsPremiumSkin(PlayerUpgrades& upgrades) const;
  // The sum of the stat bonuses of the bought talents (entries 0 up to the last bought index,
  // read from the saved data; none bought gives all zeros).
  PlayerHeroes::StatsChange GetSumStatsTalents() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerHeroesConfig, "Modules.QX.Data.PlayerHeroesConfig");
