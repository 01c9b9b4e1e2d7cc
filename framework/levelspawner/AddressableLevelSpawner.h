// Loads addressable levels: a request starts one address-key load of the level's template and
// marks the standing level for removal; once the load is done, and never sooner than
// MinimumLoadingTime after the request so that the loading view is seen, the template is copied
// into the scene, every entity template in it is linked to a new entity, and the level is
// announced. The old level stays until then; SpawnedLevelCleanupSystem removes it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"
#include "framework/levelspawner/LevelLoadingView.h"
#include "framework/levelspawner/LevelsCollection.h"

namespace Modules::LevelSpawner {

class AddressableLevelSpawner final : public Engine::Ecs::ISystem {
 public:
  static constexpr float MinimumLoadingTime = 0.3f;

  AddressableLevelSpawner(LevelsCollection* levelsCollection, LevelLoadingView* loadingView);

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void AdvanceLoads();
  void SpawnLevel(Engine::Ecs::Entity assetEntity, const Engine::GameObject& levelTemplate);
  void StartLoad();
  LevelLoadingView* View() const { return _loadingViewPresents ? _loadingView.Get() : nullptr; }

  Engine::Ecs::Filter* _signal = nullptr;        // SpawnLevelSignal
  Engine::Ecs::Filter* _currentAsset = nullptr;  // AddressableLevelAsset, not AssetSpawnedTag
  Engine::Ecs::Filter* _prevAsset = nullptr;     // AddressableLevelAsset with AssetSpawnedTag
  Engine::Ecs::Filter* _levelEntity = nullptr;   // LevelEntityTag
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ref<LevelLoadingView> _loadingView;
  Engine::Ref<LevelsCollection> _levelsCollection;
  bool _loadingViewPresents = false;
};

}  // namespace Modules::LevelSpawner
