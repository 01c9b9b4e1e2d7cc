// The level loader's components. SpawnLevelSignal and LevelSpawnedSignal are one-frame
// components removed inside the "LevelSpawner" group (see LevelSpawnerProvider), not at the end
// of the frame: a request is removed right after the spawner, the announcement at the head of
// the group, so every system in every group sees each exactly once.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/TypeName.h"

namespace Modules::LevelSpawner {

// A request to load the level with this global index.
struct SpawnLevelSignal {
  int LevelID = 0;
};

// The requested level stands.
struct LevelSpawnedSignal {};

// The entity belongs to the current level and dies with it.
struct LevelEntityTag {};

// The entity (or level asset) is removed once the next level stands.
struct CleanEntityTag {};

// The level asset's copy is in the scene.
struct AssetSpawnedTag {};

// One address-key load of level content.
struct AddressableLevelAsset {
  Engine::Assets::AsyncOperationHandle Handle;
  float StartTime = 0.0f;
  std::string TargetAddres;
};

// One running switch of additive level scenes.
struct AdditiveSceneLoadOperation {
  std::string TargetSceneName;
  float StartTime = 0.0f;
  bool IsPrevSceneUnloaded = false;
  std::shared_ptr<Engine::AsyncOperation> CurrentOp;
  bool EntitiesCleared = false;
};

}  // namespace Modules::LevelSpawner

LF_TYPE_NAME(Modules::LevelSpawner::SpawnLevelSignal, "Modules.LevelSpawner.SpawnLevelSignal");
LF_TYPE_NAME(Modules::LevelSpawner::LevelSpawnedSignal, "Modules.LevelSpawner.LevelSpawnedSignal");
LF_TYPE_NAME(Modules::LevelSpawner::LevelEntityTag, "Modules.LevelSpawner.LevelEntityTag");
LF_TYPE_NAME(Modules::LevelSpawner::CleanEntityTag, "Modules.LevelSpawner.CleanEntityTag");
LF_TYPE_NAME(Modules::LevelSpawner::AssetSpawnedTag, "Modules.LevelSpawner.AssetSpawnedTag");
LF_TYPE_NAME(Modules::LevelSpawner::AddressableLevelAsset, "Modules.LevelSpawner.AddressableLevelAsset");
LF_TYPE_NAME(Modules::LevelSpawner::AdditiveSceneLoadOperation, "Modules.LevelSpawner.AdditiveSceneLoadOperation");
