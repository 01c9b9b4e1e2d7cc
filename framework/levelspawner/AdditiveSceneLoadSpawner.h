// Loads additive level scenes. Every request starts its own switch, which moves through three
// states, at most one step per frame: it waits ClearDelay (the loading view comes up), then
// destroys the standing level's entities and unloads the last level scene, then loads the new
// scene additively, links every entity template in it to a new entity and announces the level.
// The first switch has no scene to unload and goes straight from waiting to loading.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"
#include "framework/levelspawner/AdditiveSceneModeSpawnConfig.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/LevelLoadingView.h"

namespace Modules::LevelSpawner {

class AdditiveSceneLoadSpawner final : public Engine::Ecs::ISystem {
 public:
  static constexpr float ClearDelay = 0.2f;

  AdditiveSceneLoadSpawner(AdditiveSceneModeSpawnConfig* config, LevelLoadingView* loadingView);

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The scene of the last finished switch; empty before the first.
  const std::string& GetLastLoadedScene() const { return lastLoadedScene; }

 private:
  void Advance(Engine::Ecs::Entity entity, AdditiveSceneLoadOperation& op);
  void ClearLevel(AdditiveSceneLoadOperation& op);
  void FinishLoad(Engine::Ecs::Entity entity, AdditiveSceneLoadOperation& op);
  void StartLoad(AdditiveSceneLoadOperation& op) const;
  void Report(float progress) const;
  // The initial scene when it is still loaded.
  Engine::Scene* InitialScene() const;
  LevelLoadingView* View() const { return _loadingViewPresents ? _loadingView.Get() : nullptr; }

  Engine::Ecs::Filter* _signal = nullptr;         // SpawnLevelSignal
  Engine::Ecs::Filter* _op = nullptr;             // AdditiveSceneLoadOperation
  Engine::Ecs::Filter* _levelEntities = nullptr;  // LevelEntityTag
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ref<AdditiveSceneModeSpawnConfig> _config;
  Engine::Ref<LevelLoadingView> _loadingView;
  bool _loadingViewPresents = false;
  SceneSwitchMode _sceneSwitchMode = SceneSwitchMode::KeepMainSceneAsActive;
  std::string lastLoadedScene;
  Engine::Scene* initialScene = nullptr;
};

}  // namespace Modules::LevelSpawner
