// The hero tracks', rank's and talents' lookups.
#include "game/data/PlayerHeroesConfig.h"

#include <algorithm>

#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/hero/abilities/UltimateBulletTemplate.h"

namespace Modules::QX::Data {

namespace {

using PlayerHeroes::LevelUpgrade;
using PlayerHeroes::LevelUpgradeType;
using PlayerHeroes::RankUpgradeType;
using PlayerHeroes::StatsChange;

// Track and the hero-level lookups both go through this, so a bad value gets Archer's track
// together with Archer's level, never a mix of two heroes.
PlayerSkinType HeroOrArcher(PlayerSkinType skin) {
  const int value = static_cast<int>(skin);
  return value >= 0 && value < static_cast<int>(PlayerSkinTypeCount) ? skin : PlayerSkinType::Archer;
}

// The size is cast to int before the subtraction; unsigned, an empty list would wrap to a huge
// bound. Empty, the range is -1 to -1 and the result is -1. With three entries, a stored 7 gives 2
// and a stored -5 gives -1.
int ClampIndex(int index, const std::vector<LevelUpgrade>& list) {
  return std::clamp(index, -1, static_cast<int>(list.size()) - 1);
}

int SelectPassiveLevel(const LevelUpgrade& entry) { return entry.PassiveLevel; }
int SelectActiveLevel(const LevelUpgrade& entry) { return entry.ActiveLevel; }

// Entries 0 .. count - 1 of type StatsChange, summed from the highest down.
StatsChange SumStats(const std::vector<LevelUpgrade>& entries, std::size_t count) {
  StatsChange sum{};
  // The test compares before it decrements, so i runs from count - 1 down to 0 and a count of 0
  // sums nothing. The count must not exceed the list's size; callers pass a clamped one. Keep the
  // direction, since the order of the additions affects the result.
  for (std::size_t i = count; i-- > 0;) {
    if (entries[i].Type == LevelUpgradeType::StatsChange) sum = sum + entries[i].StatsChange;
  }
  return sum;
}

// The index of the first threshold above the stored rank experience; size when none is.
std::size_t FirstThresholdAbove(const std::vector<int>& thresholds) {
  const int exp = PlayerDataSerializer::GetPlayerRankExp();
  // The comparison is strict, so experience equal to a threshold has already passed it: with
  // thresholds 100 and 300, 99 gives index 0, 100 gives 1 and 300 gives 2, the size.
  const auto found = std::find_if(thresholds.begin(), thresholds.end(), [exp](int t) { return t > exp; });
  return static_cast<std::size_t>(found - thresholds.begin());
}

}  // namespace

PlayerHeroesConfig::PlayerHeroesConfig() {
  // The cast relies on the hero values running from 0 without gaps.
  for (std::size_t i = 0; i < PlayerSkinTypeCount; ++i) SkinOrder.push_back(static_cast<PlayerSkinType>(i));
}

// The pointer leads into HeroesUpgrade itself, so it must not be kept across a change of that map.
const std::vector<LevelUpgrade>* PlayerHeroesConfig::Track(PlayerSkinType skin) const {
  const auto found = HeroesUpgrade.find(HeroOrArcher(skin));
  return found != HeroesUpgrade.end() ? &found->second.Upgrades : nullptr;
}

std::size_t PlayerHeroesConfig::Reached(const std::vector<LevelUpgrade>& track, PlayerUpgrades& upgrades,
                                        PlayerSkinType skin) {
  // The clamp lets callers use the result as a loop start or an end iterator unchecked: on a track
  // of 10 entries, level 12 gives 10, and a negative level gives 0.
  const int level = upgrades.GetHeroesLevel(HeroOrArcher(skin));
  return static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(track.size())));
}

int PlayerHeroesConfig::GetLevel(PlayerUpgrades& upgrades, LevelUpgradeType type, LevelSelector selector) const {
  const std::vector<LevelUpgrade>* track = Track(upgrades.CurrentSkin);
  if (track == nullptr) return 0;
  // Walking down from the highest reached entry makes the first match the newest grant. At level 4
  // with passive entries at 0, 2 and 5, entry 2 is read; entry 5 is not reached yet.
  for (std::size_t i = Reached(*track, upgrades, upgrades.CurrentSkin); i-- > 0;) {
    if ((*track)[i].Type == type) return selector((*track)[i]);
  }
  return 0;
}

int PlayerHeroesConfig::GetPassiveLevel(PlayerUpgrades& upgrades) const {
  return GetLevel(upgrades, LevelUpgradeType::Passive, &SelectPassiveLevel);
}

int PlayerHeroesConfig::GetActiveLevel(PlayerUpgrades& upgrades) const {
  return GetLevel(upgrades, LevelUpgradeType::Active, &SelectActiveLevel);
}

bool PlayerHeroesConfig::IsPremiumSkin(PlayerUpgrades& upgrades) const {
  const std::vector<LevelUpgrade>* track = Track(upgrades.CurrentSkin);
  if (track == nullptr) return false;
  // Signed because it is added to an iterator. Reached never exceeds the track's length, so the
  // end of the search stays inside the list.
  const auto reached = static_cast<std::ptrdiff_t>(Reached(*track, upgrades, upgrades.CurrentSkin));
  return std::any_of(track->begin(), track->begin() + reached,
                     [](const LevelUpgrade& entry) { return entry.Type == LevelUpgradeType::NewSkin; });
}

StatsChange PlayerHeroesConfig::GetSumStatsUpgrades(PlayerUpgrades& upgrades) const {
  return GetSumStatsUpgrades(upgrades, upgrades.CurrentSkin);
}

StatsChange PlayerHeroesConfig::GetSumStatsUpgrades(PlayerUpgrades& upgrades, PlayerSkinType skin) const {
  const std::vector<LevelUpgrade>* track = Track(skin);
  if (track == nullptr) return StatsChange{};
  // The level comes from the skin passed in, not from CurrentSkin, so a screen can ask about a
  // hero that is not in use.
  return SumStats(*track, Reached(*track, upgrades, skin));
}

std::pair<int, int> PlayerHeroesConfig::GetNextLevelCost(PlayerUpgrades& upgrades) const {
  return GetNextLevelCost(upgrades, upgrades.CurrentSkin);
}

std::pair<int, int> PlayerHeroesConfig::GetNextLevelCost(PlayerUpgrades& upgrades, PlayerSkinType skin) const {
  const std::vector<LevelUpgrade>* track = Track(skin);
  if (track == nullptr) return {0, 0};
  // The raw hero level goes in here, not the Reached count the other lookups use.
  const LevelUpgrade step =
      PlayerUpgradesExtension::GetUpgrade(*track, upgrades.GetHeroesLevel(HeroOrArcher(skin)));
  return {step.MoneyCost, step.RankToUpgrade};
}

StatsChange PlayerHeroesConfig::GetSumStatsTalents() const {
  // The index is at least -1, so adding 1 turns it into a count that is safe to cast: -1 sums
  // nothing, and 2 sums entries 2, 1 and 0.
  return SumStats(Talents.Upgrades, static_cast<std::size_t>(LastBoughtTalentIndex() + 1));
}

// With thresholds 100 and 300, experience 50 gives rank 1 and 100 gives rank 2. At 300 the rank is
// still 2, because no threshold is left above it.
int PlayerHeroesConfig::GetCurrentRank() const {
  const std::size_t first = FirstThresholdAbove(RankExps);
  // Past the last threshold the rank stays at the number of thresholds.
  return static_cast<int>(first < RankExps.size() ? first + 1 : RankExps.size());
}

int PlayerHeroesConfig::GetNextRankExp() const {
  const std::size_t first = FirstThresholdAbove(RankExps);
  // With thresholds 100 and 300, experience 100 gives 300. From 300 on it gives 0, so a caller
  // that divides by this value has to handle the last rank.
  return first < RankExps.size() ? RankExps[first] : 0;
}

int PlayerHeroesConfig::GetPreviousRankExp() const {
  const std::size_t first = FirstThresholdAbove(RankExps);
  // With thresholds 100 and 300, experience 150 gives 100. Both ends give 0: at 50 there is no
  // earlier threshold, and at 300 there is none above.
  return first > 0 && first < RankExps.size() ? RankExps[first - 1] : 0;
}

bool PlayerHeroesConfig::IsRankTalentBought(RankUpgradeType type) const {
  const std::vector<LevelUpgrade>& talents = RankTalents.Upgrades;
  // Index plus one is the number bought, at most the list's size, so the search end is valid; -1
  // leaves an empty range and the answer is false.
  const auto bought = static_cast<std::ptrdiff_t>(LastBoughtRankTalentIndex() + 1);
  return std::any_of(talents.begin(), talents.begin() + bought,
                     [type](const LevelUpgrade& entry) { return entry.RankUpgrade.Type == type; });
}

const std::vector<PlayerUpgradeType>& PlayerHeroesConfig::GetBannedRankTalentsUpgrades() const {
  const int last = LastBoughtRankTalentIndex();
  // The starting value -100 lies below any clamped index, so the first call always builds the
  // list. The index is the only key: changing RankTalents while the index stays the same keeps the
  // old list.
  if (last == _cachedLastBoughtRankTalentIndex) return _cachedBannedRankTalentUpgrades;
  _cachedLastBoughtRankTalentIndex = last;
  // Rebuilt from scratch: the list stands for the talents not bought now, never added to.
  _cachedBannedRankTalentUpgrades.clear();
  const std::vector<LevelUpgrade>& talents = RankTalents.Upgrades;
  // Starts just after the last bought talent: with four talents and index 1, entries 2 and 3 are
  // looked at; with -1, the whole list.
  for (std::size_t i = static_cast<std::size_t>(last + 1); i < talents.size(); ++i) {
    const LevelUpgrade& entry = talents[i];
    // Both types are checked, because OpenedType is only wanted from rank entries that open an
    // in-round upgrade.
    if (entry.Type == LevelUpgradeType::RankUpgrade && entry.RankUpgrade.Type == RankUpgradeType::PlayerUpgrade) {
      _cachedBannedRankTalentUpgrades.push_back(entry.RankUpgrade.OpenedType);
    }
  }
  return _cachedBannedRankTalentUpgrades;
}

// The result points into the asset's own list, so it is to be read, not kept past a change of that
// list.
const LevelUpgrade* PlayerHeroesConfig::GetNextNotBoughtTalentByType(LevelUpgradeType type) const {
  const std::vector<LevelUpgrade>* list = nullptr;
  int last = 0;
  if (type == LevelUpgradeType::RankUpgrade) {
    list = &RankTalents.Upgrades;
    last = LastBoughtRankTalentIndex();
  } else if (type == LevelUpgradeType::StatsChange) {
    list = &Talents.Upgrades;
    last = LastBoughtTalentIndex();
  } else {
    return nullptr;
  }
  // Cannot go negative, as the clamped index is at least -1. With three talents, index -1 gives
  // entry 0 and index 2 gives 3, which is past the end, so nullptr.
  const auto next = static_cast<std::size_t>(last + 1);
  return next < list->size() ? &(*list)[next] : nullptr;
}

int PlayerHeroesConfig::LastBoughtTalentIndex() const {
  // Clamped against the list as it is now, so a stored index left over from a longer list reads as
  // its last entry.
  return ClampIndex(PlayerDataSerializer::GetPlayerLastBoughtTalentIndex(), Talents.Upgrades);
}

int PlayerHeroesConfig::LastBoughtRankTalentIndex() const {
  return ClampIndex(PlayerDataSerializer::GetPlayerLastBoughtRankTalentIndex(), RankTalents.Upgrades);
}

void PlayerHeroesConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  // This and the fields below are all optional, so the lists may be empty after a load. The
  // lookups above have to cope with that, as Track, ClampIndex and FirstThresholdAbove do.
  visitor.Field("SkinOrder", SkinOrder, Engine::Optional);
  visitor.Field("MaxRank", MaxRank, Engine::Optional);
  visitor.Field("MaxUpgradeLevel", MaxUpgradeLevel, Engine::Optional);
  visitor.Field("HeroesUpgrade", HeroesUpgrade, Engine::Optional);
  visitor.Field("RankExps", RankExps, Engine::Optional);
  visitor.Field("Talents", Talents, Engine::Optional);
  visitor.Field("RankTalents", RankTalents, Engine::Optional);
  visitor.Field("PushConfig", PushConfig, Engine::Optional);
  visitor.Field("LaserWallConfig", LaserWallConfig, Engine::Optional);
  visitor.Field("SlowTrapConfig", SlowTrapConfig, Engine::Optional);
  visitor.Field("BarrageConfigs", BarrageConfigs, Engine::Optional);
  visitor.Field("BarrageArrowSize", BarrageArrowSize, Engine::Optional);
  visitor.Field("BarrageArrowSpeed", BarrageArrowSpeed, Engine::Optional);
  visitor.Field("BazookaConfigs", BazookaConfigs, Engine::Optional);
  visitor.Field("BazookaBulletTemplate", BazookaBulletTemplate, Engine::Optional);
  visitor.Field("BazookaBulletSpeed", BazookaBulletSpeed, Engine::Optional);
  visitor.Field("FireballConfig", FireballConfig, Engine::Optional);
  visitor.Field("FireballBulletTemplate", FireballBulletTemplate, Engine::Optional);
  visitor.Field("FireballBulletSpeed", FireballBulletSpeed, Engine::Optional);
  visitor.Field("SmokeConfig", SmokeConfig, Engine::Optional);
  visitor.Field("SmokeBulletTemplate", SmokeBulletTemplate, Engine::Optional);
  visitor.Field("SmokeBulletSpeed", SmokeBulletSpeed, Engine::Optional);
  visitor.Field("LaserConfig", LaserConfig, Engine::Optional);
  visitor.Field("LaserRayShowTime", LaserRayShowTime, Engine::Optional);
}

std::string_view PlayerHeroesConfig::GetTypeName() const { return Engine::TypeName<PlayerHeroesConfig>(); }

}  // namespace Modules::QX::Data
