// The next level: on entering NextLevelState it loads the level (the first time) or restarts the
// loaded one in place, hides the main layer and ends any pause; once the level stands it either
// opens the tap-to-start lobby or starts play at once. Play starts at once on the very first
// start of the game (remembered in the store) and when asked to skip the lobby, except at a
// world's first level. The lobby hides the archer towers; play shows them again.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Flow {

class OnNextLevelEnter final : public Engine::Ecs::ISystem {
 public:
  // Present once the first start has passed.
  static constexpr std::string_view SAVE_KEY = "qx_skip_first_tts";
  static constexpr std::string_view InterstitialPlacement = "onLevelLoading";

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void OnLevelStands();
  void OpenLobby();
  void OnEnter();

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _levelSpawned = nullptr;  // LevelSpawnedSignal
  Engine::Ecs::Filter* _nextLevel = nullptr;     // NextLevelState
  Engine::Ecs::Filter* _entered = nullptr;       // NextLevelState, StateEnter
  Engine::Ecs::Filter* _skipTTS = nullptr;       // SkipTTSTag
  Engine::Ecs::Filter* _loadedLevel = nullptr;   // AddressableLevelAsset, AssetSpawnedTag
  Engine::Ecs::Filter* _towers = nullptr;        // Archer, OrvaneView
};

}  // namespace Modules::QX::Flow
