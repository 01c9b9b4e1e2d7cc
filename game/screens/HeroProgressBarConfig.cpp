// The icon lookups.
#include "game/screens/HeroProgressBarConfig.h"

namespace Modules::QX::PlayerHeroes {

namespace {

// Looks the key up without adding it. The pointer returned leads into the dictionary itself, so it
// is good only while that entry stays in place.
template <class Dictionary, class Key>
const IconTemplate* Find(const Dictionary& icons, const Key& key) {
  const auto it = icons.find(key);
  return it != icons.end() ? &it->second : nullptr;
}

}  // namespace

// The first positive change wins, in the order health, damage, speed: an entry raising both health
// and damage shows the health icon. Speed is the fallback and is not tested, so an entry with no
// positive health or damage lands there.
const IconTemplate* HeroProgressBarConfig::FindStats(const LevelUpgrade& entry) const {
  if (entry.StatsChange.HeathChange > 0.0f) return Find(StatsIcons, StatsType::Health);
  if (entry.StatsChange.DamageChange > 0.0f) return Find(StatsIcons, StatsType::Damage);
  return Find(StatsIcons, StatsType::Speed);
}

const IconTemplate* HeroProgressBarConfig::FindTemplate(const LevelUpgrade& entry, Data::PlayerSkinType hero) const {
  if (entry.Type == LevelUpgradeType::StatsChange) return FindStats(entry);
  if (entry.Type == LevelUpgradeType::NewSkin) return Find(PremiumSkinIcons, hero);
  const auto it = AbilityIcons.find(hero);
  if (it == AbilityIcons.end()) return nullptr;
  // Walks the hero's list in order, so the first of two templates with the same type wins. The
  // loop must bind by reference, because the address of the match is returned.
  for (const AbilityIconTemplate& icon : it->second.Templates) {
    if (icon.UpgradeType == entry.Type) return &icon.IconTemplate;
  }
  return nullptr;
}

const IconTemplate* HeroProgressBarConfig::FindTemplate(const LevelUpgrade& entry) const {
  if (entry.Type == LevelUpgradeType::RankUpgrade) {
    // Talents that open a player upgrade all share one rank type, so their icon is looked up by
    // the upgrade they open instead.
    if (entry.RankUpgrade.Type == RankUpgradeType::PlayerUpgrade) {
      return Find(PlayerUpgradeTalentIcons, entry.RankUpgrade.OpenedType);
    }
    return Find(RankTalentIcons, entry.RankUpgrade.Type);
  }
  if (entry.Type == LevelUpgradeType::StatsChange) return FindStats(entry);
  return nullptr;
}

void HeroProgressBarConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  visitor.Field("AbilityIcons", AbilityIcons, Engine::Optional);
  visitor.Field("RankTalentIcons", RankTalentIcons, Engine::Optional);
  visitor.Field("PlayerUpgradeTalentIcons", PlayerUpgradeTalentIcons, Engine::Optional);
  visitor.Field("StatsIcons", StatsIcons, Engine::Optional);
  visitor.Field("PremiumSkinIcons", PremiumSkinIcons, Engine::Optional);
}

std::string_view HeroProgressBarConfig::GetTypeName() const { return Engine::TypeName<HeroProgressBarConfig>(); }

}  // namespace Modules::QX::PlayerHeroes
