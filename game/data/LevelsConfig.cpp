// Level lookups with clamped indexes.
#include "game/data/LevelsConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "game/enemies/EnemyTemplate.h"

namespace Modules::QX::Data {

SpawnConfig* LevelsConfig::GetConfig(const GameConfig& config, int waveOffset) {
  // The added 1 turns the zero-based entry into the 1-based level the other overload takes: at
  // level 5, offset 1 asks for level 5 and offset 0 for level 6.
  return GetConfig(config.GetWorldNumber(), config.GetWorldWaveNumber() - waveOffset + 1);
}

const SpawnConfig* LevelsConfig::GetConfig(const GameConfig& config, int waveOffset) const {
  // Casting const away is sound only while the shared lookup modifies nothing.
  return const_cast<LevelsConfig&>(*this).GetConfig(config, waveOffset);
}

SpawnConfig* LevelsConfig::GetConfig(int worldNumber, int waveNumber) {
  const auto world = Configs.find(static_cast<WorldType>(worldNumber));
  if (world == Configs.end()) {
    Engine::Log::Error(fmt::format("LevelsConfig has no levels for world {}", worldNumber));
    return nullptr;
  }
  auto& levels = world->second.Configs;
  // Must come before the clamp: an empty list would make last -1, and std::clamp with its bounds
  // reversed is undefined.
  if (levels.empty()) return nullptr;
  const int last = static_cast<int>(levels.size()) - 1;
  // With 10 levels, level 12 becomes index 9 and level 0 becomes index 0. The pointer refers into
  // the vector, so it dangles once that list is resized or reloaded.
  return &levels[static_cast<std::size_t>(std::clamp(waveNumber - 1, 0, last))];
}

const SpawnConfig* LevelsConfig::GetConfig(int worldNumber, int waveNumber) const {
  return const_cast<LevelsConfig&>(*this).GetConfig(worldNumber, waveNumber);
}

// An omitted Cost stays 0, which does not keep the kind out of rosters; that takes a written
// negative value. Omitted flags leave the kind without bounds.
void LevelsConfig::EnemyInfo::VisitFields(Engine::FieldVisitor& v) {
  v.Field("Prefab", Prefab, Engine::Optional);
  v.Field("Cost", Cost, Engine::Optional);
  v.Field("SetSpawnFrom", SetSpawnFrom, Engine::Optional);
  v.Field("SpawnFromWorld", SpawnFromWorld, Engine::Optional);
  v.Field("SpawnFromWave", SpawnFromWave, Engine::Optional);
  v.Field("SetSpawnUntil", SetSpawnUntil, Engine::Optional);
  v.Field("SpawnUntilWorld", SpawnUntilWorld, Engine::Optional);
  v.Field("SpawnUntilWave", SpawnUntilWave, Engine::Optional);
}

void LevelsConfig::VisitFields(Engine::FieldVisitor& v) {
  Engine::Asset::VisitFields(v);
  v.Field("AnimationDuration", AnimationDuration, Engine::Optional);
  v.Field("DistanceOffset", DistanceOffset, Engine::Optional);
  v.Field("Enemies", Enemies, Engine::Optional);
  v.Field("BossesOrder", BossesOrder, Engine::Optional);
  v.Field("Configs", Configs, Engine::Optional);
}

std::string_view LevelsConfig::GetTypeName() const { return Engine::TypeName<LevelsConfig>(); }

}  // namespace Modules::QX::Data
