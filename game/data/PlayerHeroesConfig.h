// Hero levels, the rank thresholds and the two talent lists, with the lookups the battle, the
// upgrade draw and the screens ask. The rank and talent queries read the stored rank experience
// and bought-talent indexes afresh on every call; a stored index outside its list is read as
// clamped to [-1, count - 1], so a damaged store never reaches past a list. A hero value outside
// PlayerSkinType reads as Archer. The passives' and ultimates' tables are read at the hero's
// passive or ultimate level with GetUpgrade.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "game/data/HeroAbilityConfigs.h"
#include "game/data/LevelUpgrade.h"
#include "game/data/PlayerTypes.h"
#include "game/data/StatsChange.h"

namespace Modules::QX::PlayerHeroes::EntityTemplates {
class UltimateBulletTemplate;
}

namespace Modules::QX::Data {

class PlayerUpgrades;

class PlayerHeroesConfig : public Engine::Asset {
 public:
  using LevelUpgrade = PlayerHeroes::LevelUpgrade;
  using LevelUpgradeType = PlayerHeroes::LevelUpgradeType;
  // Reads the value an entry grants; GetLevel's selectors.
  using LevelSelector = int (*)(const LevelUpgrade&);

  PlayerHeroesConfig();

  std::vector<PlayerSkinType> SkinOrder;  // the hero carousel's order; every hero by default
  int MaxRank = 50;                       // rank rows of the talents screen
  int MaxUpgradeLevel = 10;               // highest hero level
  PlayerHeroes::HeroesUpgrade HeroesUpgrade;
  std::vector<int> RankExps;  // ascending; RankExps[i] is where rank i + 2 begins
  PlayerHeroes::LevelUpgrades Talents;
  PlayerHeroes::LevelUpgrades RankTalents;

  // Passives, per passive level.
  std::vector<PlayerHeroes::PushOnAttackConfig> PushConfig;
  std::vector<PlayerHeroes::LaserWallConfig> LaserWallConfig;
  std::vector<PlayerHeroes::SlowTrapConfig> SlowTrapConfig;
  // Ultimates, per ultimate level, with their projectiles.
  std::vector<PlayerHeroes::ArrowBarrageConfig> BarrageConfigs;
  float BarrageArrowSize = 3.0f;
  float BarrageArrowSpeed = 30.0f;
  std::vector<PlayerHeroes::BazookaConfig> BazookaConfigs;
  Engine::Ref<PlayerHeroes::EntityTemplates::UltimateBulletTemplate> BazookaBulletTemplate;
  float BazookaBulletSpeed = 0.0f;
  std::vector<PlayerHeroes::FireballConfig> FireballConfig;
  Engine::Ref<PlayerHeroes::EntityTemplates::UltimateBulletTemplate> FireballBulletTemplate;
  float FireballBulletSpeed = 0.0f;
  std::vector<PlayerHeroes::SmokeConfig> SmokeConfig;
  Engine::Ref<PlayerHeroes::EntityTemplates::UltimateBulletTemplate> SmokeBulletTemplate;
  float SmokeBulletSpeed = 0.0f;
  std::vector<PlayerHeroes::LaserConfig> LaserConfig;
  float LaserRayShowTime = 0.0f;  // seconds the laser's picture takes to fade

  // Hero levels. L = the hero's level, n = its track's length; entries 0 .. min(L, n) - 1 are
  // the ones reached.
  // The selected value of the highest reached entry of `type`; 0 when there is none.
  int GetLevel(PlayerUpgrades& upgrades, LevelUpgradeType type, LevelSelector selector) const;
  int GetPassiveLevel(PlayerUpgrades& upgrades) const;
  int GetActiveLevel(PlayerUpgrades& upgrades) const;
  // Whether a NewSkin entry lies among the current hero's reached entries.
  bool IsPremiumSkin(PlayerUpgrades& upgrades) const;
  // The reached StatsChange entries summed from the highest down (the sum's attack-speed rule
  // depends on the order). Shown by the hero screen; the battle does not use it.
  PlayerHeroes::StatsChange GetSumStatsUpgrades(PlayerUpgrades& upgrades) const;
  PlayerHeroes::StatsChange GetSumStatsUpgrades(PlayerUpgrades& upgrades, PlayerSkinType skin) const;
  // (MoneyCost, RankToUpgrade) of the hero's next step: entry L - 1, clamped into the track;
  // (0, 0) for an empty track.
  std::pair<int, int> GetNextLevelCost(PlayerUpgrades& upgrades) const;
  std::pair<int, int> GetNextLevelCost(PlayerUpgrades& upgrades, PlayerSkinType skin) const;

  // Talents. The battle's stat bonus: the bought main talents summed from the highest down;
  // none bought gives all zeros.
  PlayerHeroes::StatsChange GetSumStatsTalents() const;

  // Rank: 1 + the index of the first threshold above the rank experience, RankExps.size() when
  // none is above it (so rank 0 without thresholds).
  int GetCurrentRank() const;
  int GetNextRankExp() const;      // the first threshold above the experience; 0 when none
  int GetPreviousRankExp() const;  // the threshold before that one; 0 when it is the first or none
  // Whether a rank talent of `type` lies among the bought rank talents.
  bool IsRankTalentBought(PlayerHeroes::RankUpgradeType type) const;
  // The upgrades that rank talents not bought yet would open, in list order. One list owned by
  // this asset, rebuilt only when the stored rank-talent index moved: read it, do not keep or
  // change it.
  const std::vector<PlayerUpgradeType>& GetBannedRankTalentsUpgrades() const;
  // The next talent to buy of the rank list (RankUpgrade) or the main list (StatsChange); none
  // past the end of the list or for any other type.
  const LevelUpgrade* GetNextNotBoughtTalentByType(LevelUpgradeType type) const;

  // The stored last bought indexes, clamped into their lists ([-1, count - 1]).
  int LastBoughtTalentIndex() const;
  int LastBoughtRankTalentIndex() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

 private:
  // The track of `skin` (Archer for a value outside the five); nullptr when it has none.
  const std::vector<LevelUpgrade>* Track(PlayerSkinType skin) const;
  // How many of the track's entries `skin`'s level has reached.
  static std::size_t Reached(const std::vector<LevelUpgrade>& track, PlayerUpgrades& upgrades, PlayerSkinType skin);

  static constexpr int NoCachedIndex = -100;
  mutable int _cachedLastBoughtRankTalentIndex = NoCachedIndex;
  mutable std::vector<PlayerUpgradeType> _cachedBannedRankTalentUpgrades;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerHeroesConfig, "Modules.QX.Data.PlayerHeroesConfig");
