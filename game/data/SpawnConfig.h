// One level's configuration: its round rewards, whether a boss wave ends it, the extras laid
// at the round's start, its waves, and the wave cursor. The cursor is run-time state that lives
// in the configuration asset for as long as the game runs; the round's end puts it back to 0.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/EnemyTypes.h"
#include "game/data/WorldType.h"

namespace Modules::QX::Data {

// The boss kind of each world.
struct WorldBossDictionary : Utils::OrvaneSerializedDictionary<WorldType, EnemyTypes> {};

struct AdditionalSpawn {
  int NumberOfIcePuddle = 0;

  void VisitFields(Engine::FieldVisitor& v) { v.Field("NumberOfIcePuddle", NumberOfIcePuddle, Engine::Optional); }
};

// One group of enemies: a fixed number of one kind (classic) or a budget spent on the world's
// roster ("Roaster").
struct SpawnWave {
  float NextWaveWaitTime = 0.0f;  // seconds from this wave's start to the next wave
  SpawnerType Position = SpawnerType::Center;
  WaveType Type = WaveType::Classic;
  EnemyTypes Enemy = EnemyTypes::Simple;
  int SpawnCount = 0;
  int SpawnRoaster = 0;

  void VisitFields(Engine::FieldVisitor& v);
};

class SpawnConfig {
 public:
  float WinMoney = 100.0f;
  float LoseMoney = 25.0f;
  float WinDiamonds = 10.0f;
  float LoseDiamonds = 0.0f;
  int WinRankExp = 30;
  int LoseRankExp = 0;
  bool IsLevelWithBoss = false;
  Data::AdditionalSpawn AdditionalSpawn;
  std::vector<SpawnWave> Waves;

  // The next wave, moving the cursor on: the listed waves in order, then (on a boss level) one
  // boss of the world's kind in the centre lane, then nothing. A world missing from `bossOrder`
  // is broken content: it is logged and its boss wave sends nobody.
  std::optional<SpawnWave> GetCurrentWave(int worldNumber, const WorldBossDictionary& bossOrder);
  void ResetWaveCounter() { _baseWave = 0; }
  // The waves the level sends, the boss wave included.
  int NumberOfWaves() const;
  bool IsLastWave() const;
  int GetNumberOfEnemies() const;
  int GetNumberOfLadderEnemies() const;

  void VisitFields(Engine::FieldVisitor& v);

 private:
  int _baseWave = 0;  // index of the next wave to send; never read from content
};

}  // namespace Modules::QX::Data
