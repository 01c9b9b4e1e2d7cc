// The start of the game: progress, run cache, checkpoint fall-back and the first state.
#include "game/flow/GameInit.h"

#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/StateFactory.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Flow {

using PlayerLevel::ProgressionInfo;

void GameInit::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_playerUpgrades);
}

void GameInit::Init(Engine::Ecs::Systems& systems) {
  ProgressionInfo::Load();
  if (_config == nullptr) {
    // Content without a game configuration cannot place the player; nothing more can start.
    Engine::Log::Error("GameInit: the game configuration is missing; the game does not start");
    return;
  }
  ProgressionInfo::NextWorldEachLevel = _config->NextWorldEachLevel;
  // The cache reads the progress again at its end, so the levels per world set above stay.
  Data::PlayerDataSerializer::Load();
  ProgressionInfo::InitWorldWaves(ProgressionInfo::WorldsArrayLength);
  ProgressionInfo::UpdateWave(_config->FloorToSaveWave());
  ProgressionInfo::Save();

  States::StateFactory::CreateState<States::NextLevelState>(systems.GetWorld());

  if (_playerUpgrades != nullptr) _playerUpgrades->CurrentSkin = Data::PlayerDataSerializer::GetSkin();
}

}  // namespace Modules::QX::Flow
