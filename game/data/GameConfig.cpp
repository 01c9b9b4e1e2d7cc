// The main configuration's fields and its progress lookups.
#include "game/data/GameConfig.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/StatsChange.h"
#include "game/battlefield/IcePuddleTemplate.h"
#include "game/hero/BulletTemplate.h"

namespace Modules::QX::Data {

using PlayerLevel::ProgressionInfo;

int GameConfig::GetWorldNumber() const { return ProgressionInfo::CurrentWorld; }

int GameConfig::GetWorldWaveNumber() const { return ProgressionInfo::GetWave(); }

// The subtraction turns the iterator into a zero-based position: with worlds 2, 0, 1 in the order,
// world 0 gives 1.
int GameConfig::GetWorldIndex(WorldType world) const {
  const auto found = std::ranges::find(WorldsOrder, world);
  return found == WorldsOrder.end() ? -1 : static_cast<int>(found - WorldsOrder.begin());
}

// The stored number is cast unchecked, so a world that WorldsOrder does not list comes out as -1;
// test for that before using the result as an index.
int GameConfig::GetCurrentWorldIndex() const { return GetWorldIndex(static_cast<WorldType>(GetWorldNumber())); }

// Only an exact match counts: with checkpoints 5 and 10, level 7 is not a checkpoint, though
// FloorToSaveWave gives 5 for it.
bool GameConfig::IsSaveProgressWave() const {
  return std::ranges::find(SaveProgressWaves, GetWorldWaveNumber()) != SaveProgressWaves.end();
}

// The whole list is scanned and the maximum kept, so SaveProgressWaves need not be sorted. With
// checkpoints 10 and 5 at level 7, 10 is skipped and 5 is kept.
int GameConfig::FloorToSaveWave() const {
  const int wave = GetWorldWaveNumber();
  int floor = 0;
  for (const int checkpoint : SaveProgressWaves) {
    if (checkpoint <= wave) floor = std::max(floor, checkpoint);
  }
  // A floor of 0 means no checkpoint has been reached, and levels start at 1, so both 0 and 1 give
  // 1.
  return floor < 2 ? 1 : floor;
}

// Returns a copy, so a caller may change its record without touching the shared table.
EnemyConfig GameConfig::GetEnemyConfig(EnemyTypes type) const {
  // Tutorial takes the record's own defaults, such as 1 HP and no speed; a Tutorial row in the
  // content has no effect.
  if (type == EnemyTypes::Tutorial) return EnemyConfig{};
  const auto found = std::ranges::find(EnemyConfigs, type, &EnemyConfig::Type);
  if (found != EnemyConfigs.end()) return *found;
  Engine::Log::Error(fmt::format("Enemy type: '{}' not found!", EnemyTypeName(type)));
  // The substitute row keeps its own Type, so the result's Type can differ from the one asked for.
  // The empty check is needed because front() on an empty vector is undefined.
  return EnemyConfigs.empty() ? EnemyConfig{} : EnemyConfigs.front();
}

// The flat stat change is added before the multiplier, so the upgrade scales it too: base 10,
// change 2 and a multiplier of 1.5 give 18.
float GameConfig::GetPlayerDamage(const PlayerUpgrades& upgrades, const PlayerBonusesConfig& bonuses) const {
  float base = PlayerConfigs.Get(upgrades.CurrentSkin).Damage;
  if (upgrades.StatsChanged) base += upgrades.StatsChanged->DamageChange;
  const auto level = upgrades.BonusLevels.find(PlayerUpgradeType::IncreaseDamage);
  // No entry, or a level of 0 or less, means the upgrade is not owned; the multiplier table is
  // only read from level 1 up.
  if (level == upgrades.BonusLevels.end() || level->second <= 0) return base;
  return base * PlayerUpgradesExtension::GetUpgrade(bonuses.PlayerDamageMultiplier, level->second);
}

// The centre lane and the inner ends of the two side lanes play no part in the result.
WallPositions GameConfig::GetOutPoints() const {
  WallPositions left;
  WallPositions right;
  WallPoint.TryGetValue(SpawnerType::Left, left);
  WallPoint.TryGetValue(SpawnerType::Right, right);
  return WallPositions{left.Left, right.Right};
}

// The base asset's fields go first. The quoted names are the keys content uses, so renaming one
// here leaves existing data unread, and since the fields are optional the member would just keep
// its default.
void GameConfig::VisitFields(Engine::FieldVisitor& v) {
  Engine::Asset::VisitFields(v);
  v.Field("NextWorldEachLevel", NextWorldEachLevel, Engine::Optional);
  v.Field("MinDamageToPlayVibro", MinDamageToPlayVibro, Engine::Optional);
  v.Field("SaveProgressWaves", SaveProgressWaves, Engine::Optional);
  v.Field("BulletPrefab", BulletPrefab, Engine::Optional);
  v.Field("PlayerShotTargetOffset", PlayerShotTargetOffset, Engine::Optional);
  v.Field("PlayerStartPosition", PlayerStartPosition, Engine::Optional);
  v.Field("PlayerStartRotation", PlayerStartRotation, Engine::Optional);
  v.Field("PlayerConfigs", PlayerConfigs, Engine::Optional);
  v.Field("NotShowShopAtWorld", NotShowShopAtWorld, Engine::Optional);
  v.Field("ShowBarrelShopEachLevel", ShowBarrelShopEachLevel, Engine::Optional);
  v.Field("BarrelCost", BarrelCost, Engine::Optional);
  v.Field("ArmorLiveTime", ArmorLiveTime, Engine::Optional);
  v.Field("OnKillRagdollForcePush", OnKillRagdollForcePush, Engine::Optional);
  v.Field("OnKillForceRandomness", OnKillForceRandomness, Engine::Optional);
  v.Field("CatapultedEnemyFly", CatapultedEnemyFly, Engine::Optional);
  v.Field("CatapultedEnemyJumpPower", CatapultedEnemyJumpPower, Engine::Optional);
  v.Field("WallPoint", WallPoint, Engine::Optional);
  v.Field("EnemyConfigs", EnemyConfigs, Engine::Optional);
  v.Field("EnemyProjectileConfigs", EnemyProjectileConfigs, Engine::Optional);
  v.Field("LadderStayToActivate", LadderStayToActivate, Engine::Optional);
  v.Field("LadderDisappearTime", LadderDisappearTime, Engine::Optional);
  v.Field("LadderWaitBeforeScaleDown", LadderWaitBeforeScaleDown, Engine::Optional);
  v.Field("BarrelStayToActivate", BarrelStayToActivate, Engine::Optional);
  v.Field("BarrelInitRotateTime", BarrelInitRotateTime, Engine::Optional);
  v.Field("BarrelFloatDownTime", BarrelFloatDownTime, Engine::Optional);
  v.Field("BarrelOneStepMoveTime", BarrelOneStepMoveTime, Engine::Optional);
  v.Field("WorldsNames", WorldsNames, Engine::Optional);
  v.Field("WorldsOrder", WorldsOrder, Engine::Optional);
  v.Field("IcePuddlePrefab", IcePuddlePrefab, Engine::Optional);
  v.Field("AddSpeedOnIcePuddle", AddSpeedOnIcePuddle, Engine::Optional);
  v.Field("SnowBallDestroyPower", SnowBallDestroyPower, Engine::Optional);
}

std::string_view GameConfig::GetTypeName() const { return Engine::TypeName<GameConfig>(); }

}  // namespace Modules::QX::Data
