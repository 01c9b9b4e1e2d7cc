// The hero tracks' lookups.
#include "game/data/PlayerHeroesConfig.h"

#include <algorithm>

#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Data {

namespace {

using PlayerHeroes::LevelUpgrade;

bool IsHero(PlayerSkinType skin) {
  const int value = static_cast<int>(skin);
  return value >= 0 && value < static_cast<int>(PlayerSkinTypeCount);
}

}  // namespace

bool PlayerHeroesConfig::IsPremiumSkin(PlayerUpgrades& upgrades) const {
  const PlayerSkinType skin = IsHero(upgrades.CurrentSkin) ? upgrades.CurrentSkin : PlayerSkinType::Archer;
  const auto track = HeroesUpgrade.find(skin);
  if (track == HeroesUpgrade.end()) return false;
  const std::vector<LevelUpgrade>& entries = track->second.Upgrades;
  const int level = upgrades.GetHeroesLevel(skin);
  const auto reached = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(entries.size())));
  return std::any_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(reached),
                     [](const LevelUpgrade& entry) { return entry.Type == LevelUpgrade::LevelUpgradeType::NewSkin; });
}

PlayerHeroes::StatsChange PlayerHeroesConfig::GetSumStatsTalents() const {
  PlayerHeroes::StatsChange sum{};
  const std::vector<LevelUpgrade>& talents = Talents.Upgrades;
  const int last = std::min(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), static_cast<int>(talents.size()) - 1);
  // Walked from the highest entry down, as the sum's attack-speed rule depends on the order.
  for (int i = last; i >= 0; --i) {
    const LevelUpgrade& talent = talents[static_cast<std::size_t>(i)];
    if (talent.Type == LevelUpgrade::LevelUpgradeType::StatsChange) sum = sum + talent.StatsChange;
  }
  return sum;
}

void PlayerHeroesConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  visitor.Field("HeroesUpgrade", HeroesUpgrade, Engine::Optional);
  visitor.Field("Talents", Talents, Engine::Optional);
}

std::string_view PlayerHeroesConfig::GetTypeName() const { return Engine::TypeName<PlayerHeroesConfig>(); }

}  // namespace Modules::QX::Data
