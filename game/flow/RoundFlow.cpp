// Shared steps of a round's end.
#include "game/flow/RoundFlow.h"

#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/enemies/Components.h"
#include "game/rewarded/PlayerReviveUI.h"

namespace Modules::QX::Flow::RoundFlow {

namespace {
// GetConfig's offset that names the level being played.
constexpr int LevelBeingPlayed = 1;
}  // namespace

// Small stateless steps that work on the world, the configuration and the stored progress handed
// to them or reached through static calls. They do not call one another, so each round-end road
// picks the ones it needs and their order.
void ResetWaveCursor(Engine::Ecs::World& world, Data::LevelsConfig* levels, const Data::GameConfig* config) {
  auto& waits = world.GetPool<States::WaitTimer>();
  for (const Engine::Ecs::Entity box : world.Filter<Enemies::SpawnBox, States::WaitTimer>().End()) waits.Del(box);
  // Checked only after the timers are gone, so missing configuration skips the cursor and nothing
  // else.
  if (levels == nullptr || config == nullptr) return;
  if (Data::SpawnConfig* level = levels->GetConfig(*config, LevelBeingPlayed)) level->ResetWaveCounter();
}

void ReloadRunCache() {
  // The save must come before Load, which would otherwise replace the cached health with an older
  // stored value.
  Data::PlayerDataSerializer::ForceSaveHP(Data::PlayerDataSerializer::GetHP());
  Data::PlayerDataSerializer::Load();
}

void FallBackToCheckpoint(const Data::GameConfig& config) {
  PlayerLevel::ProgressionInfo::UpdateWave(config.FloorToSaveWave());
  // Saved after the move, so that the stored progress is the checkpoint and not the wave reached.
  PlayerLevel::ProgressionInfo::Save();
}

void ClearRoundOffers(Engine::Ecs::World& world, Engine::Ecs::Filter& ladders) {
  auto& pool = world.GetPool<Enemies::Ladder>();
  // Get is called without a Has check, so the filter passed in must require Ladder.
  for (const Engine::Ecs::Entity entity : ladders) pool.Get(entity).SetActiveProgressBar(false, 0);
  Rewarded::PlayerReviveUI::AllowOfferAgain(world);
}

}  // namespace Modules::QX::Flow::RoundFlow
