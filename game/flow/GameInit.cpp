// The start of the game: progress, run cache, checkpoint fall-back and the first state.
#include "game/flow/GameInit.h"

#include <fmt/format.h>

#include <algorithm>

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
  ResumeInAReachedWorld();
  // The cache reads the progress again at its end, so the levels per world set above stay.
  Data::PlayerDataSerializer::Load();
  ProgressionInfo::InitWorldWaves(ProgressionInfo::WorldsArrayLength);
  ProgressionInfo::UpdateWave(_config->FloorToSaveWave());
  ProgressionInfo::Save();

  States::StateFactory::CreateState<States::NextLevelState>(systems.GetWorld());

  if (_playerUpgrades != nullptr) _playerUpgrades->CurrentSkin = Data::PlayerDataSerializer::GetSkin();
}

void GameInit::ResumeInAReachedWorld() const {
  const auto levelIn = [](int world) {
    const auto& reached = ProgressionInfo::WorldsWaves;
    return world >= 0 && static_cast<std::size_t>(world) < reached.size() ? reached[static_cast<std::size_t>(world)] : 0;
  };
  // A first start has no worlds yet: its world is opened at level 1 further on.
  if (ProgressionInfo::WorldsWaves.empty() || levelIn(ProgressionInfo::CurrentWorld) > 0) return;
  const auto& order = _config->WorldsOrder;
  const auto last = std::find_if(order.rbegin(), order.rend(),
                                 [&levelIn](Data::WorldType world) { return levelIn(static_cast<int>(world)) > 0; });
  if (last == order.rend()) return;
  Engine::Log::Warning(fmt::format("World {} was never reached; play resumes in world {}",
                                   ProgressionInfo::CurrentWorld, static_cast<int>(*last)));
  ProgressionInfo::UpdateWorld(static_cast<int>(*last));
  ProgressionInfo::Save();
}

}  // namespace Modules::QX::Flow
