// A level configuration's fields and its wave cursor.
#include "game/data/SpawnConfig.h"

#include <fmt/format.h>

#include "engine/content/JsonFieldReader.h"
#include "engine/core/Log.h"

namespace Modules::QX::Data {

// Reads a level's settings and hands out its waves. VisitFields fills the wave list,
// GetCurrentWave walks it by moving _baseWave, and the counts are worked out from the same list
// and the boss flag. The cursor outlives a round, so ResetWaveCounter must run before the level is
// played again.
void SpawnWave::VisitFields(Engine::FieldVisitor& v) {
  v.Field("NextWaveWaitTime", NextWaveWaitTime, Engine::Optional);
  v.Field("Position", Position, Engine::Optional);
  v.Field("Type", Type, Engine::Optional);
  v.Field("Enemy", Enemy, Engine::Optional);
  v.Field("SpawnCount", SpawnCount, Engine::Optional);
  v.Field("SpawnRoaster", SpawnRoaster, Engine::Optional);
}

std::optional<SpawnWave> SpawnConfig::GetCurrentWave(int worldNumber, const WorldBossDictionary& bossOrder) {
  // The cursor moves on after the read: with three waves it yields 0, 1, 2 and then stands at 3.
  if (_baseWave < static_cast<int>(Waves.size())) return Waves[static_cast<std::size_t>(_baseWave++)];
  if (!IsLevelWithBoss) return std::nullopt;

  ++_baseWave;
  SpawnWave boss;
  boss.Position = SpawnerType::Center;
  boss.Type = WaveType::Classic;
  boss.SpawnCount = 1;
  boss.NextWaveWaitTime = 0.0f;
  // The world number is the key itself, so 3 looks up Desert.
  if (!bossOrder.TryGetValue(static_cast<WorldType>(worldNumber), boss.Enemy)) {
    Engine::Log::Error(fmt::format("LevelsConfig.BossesOrder has no boss for world {}", worldNumber));
    // The empty wave is still returned, which keeps the cursor in step with NumberOfWaves.
    boss.SpawnCount = 0;
  }
  return boss;
}

int SpawnConfig::NumberOfWaves() const { return static_cast<int>(Waves.size()) + (IsLevelWithBoss ? 1 : 0); }

// True once the last wave has been handed out, not before: three waves and a boss need the cursor
// at 4.
bool SpawnConfig::IsLastWave() const { return _baseWave >= NumberOfWaves(); }

// Sums SpawnCount alone: waves of 5 and 8 on a boss level give 14.
int SpawnConfig::GetNumberOfEnemies() const {
  int count = IsLevelWithBoss ? 1 : 0;
  for (const SpawnWave& wave : Waves) count += wave.SpawnCount;
  return count;
}

int SpawnConfig::GetNumberOfLadderEnemies() const {
  int count = IsLevelWithBoss ? 1 : 0;
  for (const SpawnWave& wave : Waves) {
    if (wave.Enemy == EnemyTypes::Ladder) count += wave.SpawnCount;
  }
  return count;
}

// The closing check needs IsLevelWithBoss and Waves already read, and it applies only when the
// visitor is the JSON reader.
void SpawnConfig::VisitFields(Engine::FieldVisitor& v) {
  v.Field("WinMoney", WinMoney, Engine::Optional);
  v.Field("LoseMoney", LoseMoney, Engine::Optional);
  v.Field("WinDiamonds", WinDiamonds, Engine::Optional);
  v.Field("LoseDiamonds", LoseDiamonds, Engine::Optional);
  v.Field("WinRankExp", WinRankExp, Engine::Optional);
  v.Field("LoseRankExp", LoseRankExp, Engine::Optional);
  v.Field("IsLevelWithBoss", IsLevelWithBoss, Engine::Optional);
  v.Field("AdditionalSpawn", AdditionalSpawn, Engine::Optional);
  v.Field("Waves", Waves, Engine::Optional);
  // The HUD's wave bar divides by the number of waves, and a round without one ends at once.
  if (auto* reader = dynamic_cast<Engine::Content::JsonFieldReader*>(&v); reader != nullptr && NumberOfWaves() == 0)
    reader->Fail(reader->CurrentPath() + "/Waves", "at least one wave, or IsLevelWithBoss");
}

}  // namespace Modules::QX::Data
