// Shared steps of a round's end.
#include "game/flow/RoundFlow.h"

#include "framework/playerlevel/ProgressionInfo.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerDataSerializer.h"

namespace Modules::QX::Flow::RoundFlow {

namespace {
// GetConfig's offset that names the level being played.
constexpr int LevelBeingPlayed = 1;
}  // namespace

void ResetWaveCursor(Data::LevelsConfig* levels, const Data::GameConfig* config) {
  if (levels == nullptr || config == nullptr) return;
  if (Data::SpawnConfig* level = levels->GetConfig(*config, LevelBeingPlayed)) level->ResetWaveCounter();
}

void ReloadRunCache() {
  Data::PlayerDataSerializer::ForceSaveHP(Data::PlayerDataSerializer::GetHP());
  Data::PlayerDataSerializer::Load();
}

void FallBackToCheckpoint(const Data::GameConfig& config) {
  PlayerLevel::ProgressionInfo::UpdateWave(config.FloorToSaveWave());
  PlayerLevel::ProgressionInfo::Save();
}

}  // namespace Modules::QX::Flow::RoundFlow
