// The level loader's systems provider, a scene object. Its group "LevelSpawner" holds, in run
// order: the removal of LevelSpawnedSignal, the spawner of the configured mode, the removal of
// SpawnLevelSignal and SpawnedLevelCleanupSystem. So a request made before the spawner in a
// frame is handled in that frame and one made after it in the next, and the announcement, made
// by the spawner, lives until the head of the group in the next frame: every system in every
// group sees each exactly once. The loading view is also injected into the main group.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/ecs/ISystemsProvider.h"
#include "framework/levelspawner/AdditiveSceneModeSpawnConfig.h"
#include "framework/levelspawner/LevelLoadingView.h"
#include "framework/levelspawner/LevelsCollection.h"

namespace Modules::LevelSpawner {

enum class LevelSpawnerMode { addresable = 0, sceneAdditive = 1 };

class LevelSpawnerProvider : public Engine::CloneComponent<LevelSpawnerProvider>, public Ecs::ISystemsProvider {
 public:
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;

  void SetSpawnerMode(LevelSpawnerMode mode) { _spawnerMode = mode; }
  void SetAdditiveSceneSpawnerConfig(AdditiveSceneModeSpawnConfig* config) { _additiveSceneSpawnerConfig = config; }
  void SetLevels(LevelsCollection* levels) { _levels = levels; }
  void SetLevelLoadingView(LevelLoadingView* view) { _levelLoadingView = view; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void InitLevelLists();

  LevelSpawnerMode _spawnerMode = LevelSpawnerMode::addresable;
  Engine::Ref<AdditiveSceneModeSpawnConfig> _additiveSceneSpawnerConfig;
  Engine::Ref<LevelsCollection> _levels;
  Engine::Ref<LevelLoadingView> _levelLoadingView;
};

}  // namespace Modules::LevelSpawner

template <>
struct Engine::EnumNames<Modules::LevelSpawner::LevelSpawnerMode> {
  static constexpr EnumValue Values[] = {{"addresable", 0}, {"sceneAdditive", 1}};
};

LF_TYPE_NAME(Modules::LevelSpawner::LevelSpawnerProvider, "Modules.LevelSpawner.LevelSpawnerProvider");
