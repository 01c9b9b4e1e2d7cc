// Building the "LevelSpawner" group.
#include "framework/levelspawner/LevelSpawnerProvider.h"

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "framework/levelspawner/AddressableLevelSpawner.h"
#include "framework/levelspawner/AdditiveSceneLoadSpawner.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/SpawnedLevelCleanupSystem.h"

namespace Modules::LevelSpawner {

// Puts the group together in run order, so the sequence of the Add and DelHere calls below is part
// of its behaviour.
std::unique_ptr<Engine::Ecs::Systems> LevelSpawnerProvider::GetSystems(Engine::Ecs::World& world,
                                                                       Engine::Ecs::Systems& /*endFrame*/,
                                                                       Engine::Ecs::Systems& mainSystems) {
  LevelLoadingView* view = _levelLoadingView.Get();
  // Every system with a loading-view field gets it (the world transition hides it).
  if (view != nullptr) mainSystems.Inject<LevelLoadingView>(view);

  auto group = std::make_unique<Engine::Ecs::Systems>(world, "LevelSpawner");
  // Sets up the list of the chosen mode before the group is handed out, so its shuffle exists
  // before the first request.
  InitLevelLists();
  group->DelHere<LevelSpawnedSignal>();
  if (_spawnerMode == LevelSpawnerMode::sceneAdditive) {
    group->Add<AdditiveSceneLoadSpawner>(_additiveSceneSpawnerConfig.Get(), view);
  } else {
    // A missing collection has been logged by now but does not stop the group; the spawner checks
    // for null itself when it starts a load.
    group->Add<AddressableLevelSpawner>(_levels.Get(), view);
  }
  // Has to follow the spawner: placed before it, requests would vanish unread, and without it one
  // request would start a new load every frame.
  group->DelHere<SpawnLevelSignal>();
  // Runs after the spawner, so it comes by in the same frame in which a level is announced.
  group->Add<SpawnedLevelCleanupSystem>();
  return group;
}

void LevelSpawnerProvider::InitLevelLists() {
  // Each list is left out only in the other list's mode: addresable sets up just the levels
  // collection, sceneAdditive just the scene config.
  const bool additive = _spawnerMode != LevelSpawnerMode::addresable;
  const bool addressable = _spawnerMode != LevelSpawnerMode::sceneAdditive;
  if (additive) {
    if (AdditiveSceneModeSpawnConfig* config = _additiveSceneSpawnerConfig.Get()) {
      config->Init();
    } else {
      Engine::Log::Error("<color=darkblue>LevelSpawner:</color> no additive scene config is set");
    }
  }
  if (addressable) {
    if (LevelsCollection* levels = _levels.Get()) {
      levels->Init();
    } else {
      Engine::Log::Error("<color=darkblue>LevelSpawner:</color> no levels collection is set");
    }
  }
}

void LevelSpawnerProvider::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_spawnerMode", _spawnerMode, Engine::Optional);
  visitor.Field("_additiveSceneSpawnerConfig", _additiveSceneSpawnerConfig, Engine::Optional);
  visitor.Field("_levels", _levels, Engine::Optional);
  visitor.Field("_levelLoadingView", _levelLoadingView, Engine::Optional);
}

}  // namespace Modules::LevelSpawner
