// The levels of every world: per world number the list of level configurations, level n of a
// world using entry n - 1; each enemy kind's template and roster data, the boss of each world,
// and the lobby's world-preview slide values. Lookups clamp the level into the world's list, so
// levels past its end reuse the last entry.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/EnemyTypes.h"
#include "game/data/SpawnConfig.h"
#include "game/data/WorldType.h"

namespace Modules::QX::Enemies {
class EnemyTemplate;
}

namespace Modules::QX::Data {

class GameConfig;

struct WorldConfig {
  std::vector<SpawnConfig> Configs;

  void VisitFields(Engine::FieldVisitor& v) { v.Field("Configs", Configs, Engine::Optional); }
};

class LevelsConfig : public Engine::Asset {
 public:
  struct WorldConfigDictionary : Utils::OrvaneSerializedDictionary<WorldType, WorldConfig> {};

  // A kind's template and its place in the rosters of roster waves. The bounds hold the kind back
  // before (world, level) SpawnFrom and after SpawnUntil; world numbers are WorldType values.
  struct EnemyInfo {
    Engine::Ref<::Modules::QX::Enemies::EnemyTemplate> Prefab;
    int Cost = 0;  // roster price; below 0: never in a roster
    bool SetSpawnFrom = false;
    int SpawnFromWorld = 0;
    int SpawnFromWave = 0;
    bool SetSpawnUntil = false;
    int SpawnUntilWorld = 0;
    int SpawnUntilWave = 0;

    void VisitFields(Engine::FieldVisitor& v);
  };
  struct EnemyPrefabs : Utils::OrvaneSerializedDictionary<EnemyTypes, EnemyInfo> {};

  float AnimationDuration = 0.0f;  // seconds of the lobby's world-preview slide
  float DistanceOffset = 0.0f;     // distance of that slide
  EnemyPrefabs Enemies;
  WorldBossDictionary BossesOrder;
  WorldConfigDictionary Configs;

  // The current world's entry at GetWorldWaveNumber() - waveOffset (1: the level being played).
  SpawnConfig* GetConfig(const GameConfig& config, int waveOffset);
  const SpawnConfig* GetConfig(const GameConfig& config, int waveOffset) const;
  // Level `waveNumber` (1-based) of world `worldNumber`.
  SpawnConfig* GetConfig(int worldNumber, int waveNumber);
  const SpawnConfig* GetConfig(int worldNumber, int waveNumber) const;
  // Both give nullptr for a world with no levels; a world missing from Configs is also logged,
  // since the content must hold every world.

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::LevelsConfig, "Modules.QX.Data.LevelsConfig");
