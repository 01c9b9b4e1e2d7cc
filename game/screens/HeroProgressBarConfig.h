// The icons of the hero track and the talent tree: which picture and description an entry of a
// hero's track, a main talent or a rank talent shows. An entry the content has no icon for finds
// none; the screens then leave that icon out and log it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/LevelUpgrade.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::PlayerHeroes {

struct IconTemplate {
  std::string AvailableIcon;    // sprite name
  std::string UnavailableIcon;  // sprite name
  std::string Description;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("AvailableIcon", AvailableIcon, Engine::Optional);
    visitor.Field("UnavailableIcon", UnavailableIcon, Engine::Optional);
    visitor.Field("Description", Description, Engine::Optional);
  }
};

struct AbilityIconTemplate {
  LevelUpgradeType UpgradeType = LevelUpgradeType::Passive;
  PlayerHeroes::IconTemplate IconTemplate;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("UpgradeType", UpgradeType, Engine::Optional);
    visitor.Field("IconTemplate", IconTemplate, Engine::Optional);
  }
};

struct AbilityIconTemplates {
  std::vector<AbilityIconTemplate> Templates;
  void VisitFields(Engine::FieldVisitor& visitor) { visitor.Field("Templates", Templates, Engine::Optional); }
};

class HeroProgressBarConfig : public Engine::Asset {
 public:
  enum class StatsType : int { Health = 0, Damage = 1, Speed = 2 };

  struct AbilityIcon : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, AbilityIconTemplates> {};
  struct RankTalentIcon : Utils::OrvaneSerializedDictionary<RankUpgradeType, IconTemplate> {};
  struct PlayerUpgradeTalentIcon : Utils::OrvaneSerializedDictionary<Data::PlayerUpgradeType, IconTemplate> {};
  struct StatsIcon : Utils::OrvaneSerializedDictionary<StatsType, IconTemplate> {};
  struct PremiumSkinIcon : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, IconTemplate> {};

  AbilityIcon AbilityIcons;
  RankTalentIcon RankTalentIcons;
  PlayerUpgradeTalentIcon PlayerUpgradeTalentIcons;
  StatsIcon StatsIcons;
  PremiumSkinIcon PremiumSkinIcons;

  // An entry of `hero`'s track; nullptr when the content has no icon for it.
  const IconTemplate* FindTemplate(const LevelUpgrade& entry, Data::PlayerSkinType hero) const;
  // A main or rank talent; nullptr for any other entry type or a missing icon.
  const IconTemplate* FindTemplate(const LevelUpgrade& entry) const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

 private:
  const IconTemplate* FindStats(const LevelUpgrade& entry) const;
};

}  // namespace Modules::QX::PlayerHeroes

template <>
struct Engine::EnumNames<Modules::QX::PlayerHeroes::HeroProgressBarConfig::StatsType> {
  static constexpr EnumValue Values[] = {{"Health", 0}, {"Damage", 1}, {"Speed", 2}};
};

LF_TYPE_NAME(Modules::QX::PlayerHeroes::HeroProgressBarConfig, "Modules.QX.PlayerHeroes.HeroProgressBarConfig");
