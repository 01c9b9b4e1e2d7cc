// The additive level-scene loader.
#include "framework/levelspawner/AdditiveSceneLoadSpawner.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::LevelSpawner {

namespace {

// Shares of the progress bar: the wait, then the unload, then the load.
constexpr float kUnloadShare = 0.3f;
// The wait reports its elapsed time directly as progress, so ClearDelay is both a duration and a
// share of the bar. It must stay below 0.7, or nothing is left for the load.
constexpr float kLoadStart = AdditiveSceneLoadSpawner::ClearDelay + kUnloadShare;
constexpr float kLoadShare = 1.0f - kLoadStart;

}  // namespace

AdditiveSceneLoadSpawner::AdditiveSceneLoadSpawner(AdditiveSceneModeSpawnConfig* config, LevelLoadingView* loadingView)
    : _config(config), _loadingView(loadingView), _loadingViewPresents(loadingView != nullptr) {
  if (config != nullptr) _sceneSwitchMode = config->SwitchMode;
  // The scene active at construction is the one ClearLevel makes active again before a level scene
  // is unloaded.
  if (Engine::SceneManager::Current() != nullptr) initialScene = &Engine::SceneManager::GetActiveScene();
}

// Has to run before Init, which asserts that the time service is there.
void AdditiveSceneLoadSpawner::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void AdditiveSceneLoadSpawner::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the level spawner reads the injected time service");
  _world = &systems.GetWorld();
  _signal = &_world->Filter<SpawnLevelSignal>().End();
  _op = &_world->Filter<AdditiveSceneLoadOperation>().End();
  _levelEntities = &_world->Filter<LevelEntityTag>().End();
}

void AdditiveSceneLoadSpawner::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& operations = _world->GetPool<AdditiveSceneLoadOperation>();
  // Running operations advance before new signals are read, so an operation created below takes
  // its first step in the next run.
  for (const Engine::Ecs::Entity entity : *_op) Advance(entity, operations.Get(entity));

  auto& signals = _world->GetPool<SpawnLevelSignal>();
  for (const Engine::Ecs::Entity signal : *_signal) {
    AdditiveSceneModeSpawnConfig* config = _config.Get();
    AdditiveSceneLoadOperation& op = operations.Add(_world->NewEntity());
    op.TargetSceneName = config != nullptr ? config->GetWithShuffle(signals.Get(signal).LevelID) : std::string{};
    op.StartTime = _time->Time;
    if (LevelLoadingView* view = View()) view->Show();
  }
}

// One state step per frame: waiting, unloading, loading.
void AdditiveSceneLoadSpawner::Advance(Engine::Ecs::Entity entity, AdditiveSceneLoadOperation& op) {
  // The two flags and CurrentOp hold the whole state. CurrentOp is the unload until
  // IsPrevSceneUnloaded is set and the load from then on, so the flag and the call to StartLoad
  // belong together.
  if (!op.EntitiesCleared) {
    const float elapsed = _time->Time - op.StartTime;
    if (elapsed <= ClearDelay) {
      Report(elapsed);
    } else {
      ClearLevel(op);
    }
  } else if (!op.IsPrevSceneUnloaded) {
    // A null operation counts as finished, so an unload that yields none does not stall the
    // sequence.
    if (op.CurrentOp == nullptr || op.CurrentOp->IsDone()) {
      op.IsPrevSceneUnloaded = true;
      StartLoad(op);
    } else {
      // An unload that is half done adds 0.15 to the share already filled by the wait.
      Report(ClearDelay + kUnloadShare * op.CurrentOp->Progress());
    }
  } else if (op.CurrentOp != nullptr && !op.CurrentOp->IsDone()) {
    Report(kLoadStart + kLoadShare * op.CurrentOp->Progress());
  } else {
    FinishLoad(entity, op);
  }
}

void AdditiveSceneLoadSpawner::ClearLevel(AdditiveSceneLoadOperation& op) {
  for (const Engine::Ecs::Entity levelEntity : *_levelEntities) _world->DelEntity(levelEntity);
  op.EntitiesCleared = true;
  if (_sceneSwitchMode == SceneSwitchMode::SetLevelSceneAsActive) {
    // The level scene about to be unloaded may be the active one, so the initial scene takes over
    // first, if it is still loaded.
    if (Engine::Scene* scene = InitialScene()) Engine::SceneManager::SetActiveScene(*scene);
  }
  if (!lastLoadedScene.empty()) {
    op.CurrentOp = Engine::SceneManager::UnloadSceneAsync(lastLoadedScene);
  } else {
    // With no earlier level scene the unload step is skipped and the load starts in this same run,
    // so the bar jumps from the wait's share to kLoadStart.
    op.IsPrevSceneUnloaded = true;
    StartLoad(op);
  }
}

void AdditiveSceneLoadSpawner::StartLoad(AdditiveSceneLoadOperation& op) const {
  op.CurrentOp = Engine::SceneManager::LoadSceneAsync(op.TargetSceneName, Engine::LoadSceneMode::Additive);
}

void AdditiveSceneLoadSpawner::FinishLoad(Engine::Ecs::Entity entity, AdditiveSceneLoadOperation& op) {
  if (op.CurrentOp != nullptr && op.CurrentOp->Failed()) {
    // Nothing arrived, so nothing is announced; the previous level scene is already gone, and the
    // loading view stays up over the empty level.
    Engine::Log::Error(fmt::format("<color=darkblue>LevelSpawner:</color> the level scene '{}' did not load; no "
                                   "level was spawned",
                                   op.TargetSceneName));
    // Leaves the next operation with no scene to unload.
    lastLoadedScene.clear();
    _world->DelEntity(entity);
    return;
  }
  // Copied before the entity is deleted below: op lives in that entity's component and must not be
  // read afterwards.
  lastLoadedScene = op.TargetSceneName;
  _world->GetPool<LevelSpawnedSignal>().Add(_world->NewEntity());
  _world->DelEntity(entity);

  // Takes the last scene in the list as the one just loaded, which holds only if no other scene
  // was added after it.
  Engine::Scene& loaded = Engine::SceneManager::GetSceneAt(Engine::SceneManager::GetSceneCount() - 1);
  auto& levelTags = _world->GetPool<LevelEntityTag>();
  std::vector<ViewHub::ViewElement*> elements;
  for (const Engine::GameObject* root : loaded.GetRootGameObjects()) {
    elements.clear();
    root->GetComponentsInChildren(elements);
    for (ViewHub::ViewElement* element : elements) {
      const Engine::Ecs::Entity levelEntity = _world->NewEntity();
      element->Spawn(levelEntity, *_world);
      // Spawn may have added the tag already, hence GetOrAdd. ClearLevel finds the entities to
      // delete by this tag, so an untagged one would survive into the next level.
      levelTags.GetOrAdd(levelEntity);
    }
  }

  // Hidden only once the elements are spawned, so the view covers the level while it is being
  // filled.
  if (LevelLoadingView* view = View()) view->Hide();
  if (_sceneSwitchMode == SceneSwitchMode::SetLevelSceneAsActive) Engine::SceneManager::SetActiveScene(loaded);
}

void AdditiveSceneLoadSpawner::Report(float progress) const {
  if (LevelLoadingView* view = View()) view->RecordProgress(progress);
}

// Looks for the stored address among the loaded scenes and never dereferences it, since the scene
// may have been unloaded since construction. Null means that it is gone or was never recorded.
Engine::Scene* AdditiveSceneLoadSpawner::InitialScene() const {
  for (int i = 0; i < Engine::SceneManager::GetSceneCount(); ++i) {
    if (&Engine::SceneManager::GetSceneAt(i) == initialScene) return initialScene;
  }
  return nullptr;
}

}  // namespace Modules::LevelSpawner
