// The addressable level loader.
#include "framework/levelspawner/AddressableLevelSpawner.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::LevelSpawner {

namespace {

constexpr const char* kLoadFailureHelp = "engine/assets/README.md (address keys)";

void LogLoadFailure(const std::string& address) {
  Engine::Log::Error("<color=darkblue>LevelSpawner:</color> Addresables load operation failed <color=red>FailedAdress: " +
                     address + "</color>\nLOOK AT: " + kLoadFailureHelp);
}

}  // namespace

// A null loading view is allowed: the flag stays false, View() gives null, and loads run without
// progress display.
AddressableLevelSpawner::AddressableLevelSpawner(LevelsCollection* levelsCollection, LevelLoadingView* loadingView)
    : _loadingView(loadingView), _levelsCollection(levelsCollection), _loadingViewPresents(loadingView != nullptr) {}

void AddressableLevelSpawner::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void AddressableLevelSpawner::Init(Engine::Ecs::Systems& systems) {
  // Inject has to run before Init, since every load is timed with this service.
  assert(_time != nullptr && "the level spawner reads the injected time service");
  _world = &systems.GetWorld();
  _signal = &_world->Filter<SpawnLevelSignal>().End();
  // An asset entity is in this filter while its load runs; AssetSpawnedTag, added by SpawnLevel,
  // moves it over to _prevAsset.
  _currentAsset = &_world->Filter<AddressableLevelAsset>().Exc<AssetSpawnedTag>().End();
  _prevAsset = &_world->Filter<AddressableLevelAsset, AssetSpawnedTag>().End();
  _levelEntity = &_world->Filter<LevelEntityTag>().End();
}

void AddressableLevelSpawner::Run(Engine::Ecs::Systems& /*systems*/) {
  // Loads advance before a new request is taken, so a load started in this frame is first looked
  // at in the next, and a level spawned in this frame already exists when StartLoad marks the
  // standing one.
  AdvanceLoads();
  if (_signal->GetEntitiesCount() > 0) StartLoad();
}

void AddressableLevelSpawner::AdvanceLoads() {
  auto& assets = _world->GetPool<AddressableLevelAsset>();
  for (const Engine::Ecs::Entity entity : *_currentAsset) {
    const AddressableLevelAsset& asset = assets.Get(entity);
    const float elapsed = _time->Time - asset.StartTime;
    const Engine::GameObject* loaded = asset.Handle.Result();
    // A failed load stays in flight, so its error repeats every frame until someone acts.
    if (asset.Handle.Status() == Engine::Assets::AsyncOperationStatus::Failed ||
        (asset.Handle.IsDone() && loaded == nullptr)) {
      LogLoadFailure(asset.TargetAddres);
    } else if (asset.Handle.IsDone() && elapsed > MinimumLoadingTime) {
      SpawnLevel(entity, *loaded);
    } else if (LevelLoadingView* view = View()) {
      // The bar shows the slower of time and loading: 0.15 s of 0.3 gives 0.5, so a load at 0.8
      // shows 0.5 and one at 0.2 shows 0.2. A load that takes longer than the minimum has byTime
      // above 1, and min then leaves the load's own share. Once the load is done only time counts,
      // and this branch is then reached with at most 1.
      const float byTime = elapsed / MinimumLoadingTime;
      view->RecordProgress(asset.Handle.IsDone() ? byTime : std::min(asset.Handle.PercentComplete(), byTime));
    }
  }
}

// Makes one entity for the copy's root and one for each ViewElement found in it. Each carries
// LevelEntityTag, which is how the next StartLoad finds the whole level to mark it.
void AddressableLevelSpawner::SpawnLevel(Engine::Ecs::Entity assetEntity, const Engine::GameObject& levelTemplate) {
  auto& levelTags = _world->GetPool<LevelEntityTag>();
  Engine::GameObject& copy = Engine::Instantiate(levelTemplate);
  const Engine::Ecs::Entity levelEntity = _world->NewEntity();
  ViewHub::OrvaneView& view = _world->GetPool<ViewHub::OrvaneView>().Add(levelEntity);
  view.EngineObject = &copy;
  view.Transform = &copy.GetTransform();
  levelTags.Add(levelEntity);

  std::vector<ViewHub::ViewElement*> elements;
  copy.GetComponentsInChildren(elements);
  for (ViewHub::ViewElement* element : elements) {
    const Engine::Ecs::Entity entity = _world->NewEntity();
    // Tagged before Spawn, so the entity already counts as part of the level while the element
    // sets it up.
    levelTags.Add(entity);
    element->Spawn(entity, *_world);
  }

  // Without this tag the asset would stay in _currentAsset and the level would be copied again
  // every frame.
  _world->GetPool<AssetSpawnedTag>().Add(assetEntity);
  _world->GetPool<LevelSpawnedSignal>().Add(assetEntity);
}

void AddressableLevelSpawner::StartLoad() {
  auto& cleanTags = _world->GetPool<CleanEntityTag>();
  // GetOrAdd, because a second request may come while the first is still loading and find these
  // entities already marked.
  for (const Engine::Ecs::Entity entity : *_prevAsset) cleanTags.GetOrAdd(entity);

  // With several requests in one frame only the last one counts.
  const int levelId = _world->GetPool<SpawnLevelSignal>().Get(_signal->At(_signal->GetEntitiesCount() - 1)).LevelID;
  LevelsCollection* levels = _levelsCollection.Get();
  const Engine::Ecs::Entity entity = _world->NewEntity();
  AddressableLevelAsset& asset = _world->GetPool<AddressableLevelAsset>().Add(entity);
  // Without a collection the load still starts, with an empty address.
  asset.TargetAddres = levels != nullptr ? levels->Get(levelId) : std::string{};
  asset.Handle = Engine::Assets::Addressables::LoadAssetAsync(asset.TargetAddres);
  // Both the minimum display time and the progress by time are counted from here.
  asset.StartTime = _time->Time;

  // Entities tagged after this point belong to the coming level and survive its arrival.
  for (const Engine::Ecs::Entity levelEntity : *_levelEntity) cleanTags.GetOrAdd(levelEntity);

  if (LevelLoadingView* view = View()) view->Show();
}

}  // namespace Modules::LevelSpawner
