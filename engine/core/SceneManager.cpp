// Scene loading: the process-wide build list, the loaded scenes of the running Runtime, and
// the queue of loads and unloads that the frame loop works off at the start of each frame.
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {
namespace {

// Keeps a static list of scene builders and turns calls to load or unload into requests that run
// later. Those calls find the manager through g_manager, check their target at once and append to
// _requests; ProcessRequests counts requests down and calls Load or Unload when one falls due.
// Load builds a scene before marking it loaded, then wakes its objects through
// SceneRuntime::SyncTree. _scenes owns the loaded scenes and _active points at one of them, so the
// two must change together. The build list works without a manager, but loading, unloading and
// scene queries throw when none exists.
struct BuildEntry {
  int BuildIndex;
  std::string Name;
  SceneManager::Builder Build;
};

// Built on first use, so scenes can be registered before any manager exists, and the entries
// outlive each manager.
std::vector<BuildEntry>& BuildList() {
  static std::vector<BuildEntry> list;
  return list;
}

// The pointer goes into the build list's own storage: registering or clearing scenes invalidates
// it, so use it at once and don't keep it.
const BuildEntry* FindBuild(int buildIndex) {
  const auto& list = BuildList();
  auto it = std::find_if(list.begin(), list.end(), [&](const BuildEntry& e) { return e.BuildIndex == buildIndex; });
  return it != list.end() ? &*it : nullptr;
}

const BuildEntry* FindBuild(std::string_view name) {
  const auto& list = BuildList();
  auto it = std::find_if(list.begin(), list.end(), [&](const BuildEntry& e) { return e.Name == name; });
  return it != list.end() ? &*it : nullptr;
}

SceneManager* g_manager = nullptr;

// An async load reports partial progress for this many frame starts, then completes.
constexpr int AsyncLoadFrames = 2;
// OnDestroy may create objects in a scene that is going away; give up on those after a few
// rounds (they are freed without callbacks).
constexpr int DestroyRounds = 4;

SceneManager& Require() {
  if (g_manager == nullptr) throw std::logic_error("SceneManager used without a running Runtime");
  return *g_manager;
}

std::shared_ptr<AsyncOperation> FailedOperation() {
  auto op = std::make_shared<AsyncOperation>();
  op->Fail();
  return op;
}

}  // namespace

// Names its target by number, not by pointer, because scenes and build entries can go away while
// it waits. Op stays null for the calls that return no operation.
struct SceneManager::Request {
  bool Unload = false;
  int BuildIndex = -1;
  int SceneHandle = 0;
  LoadSceneMode Mode = LoadSceneMode::Single;
  int Frames = 1;
  int FramesLeft = 1;
  std::shared_ptr<AsyncOperation> Op;
};

// The two built-in scenes take handles 1 and 2, so the first loaded scene gets 3. Both are marked
// loaded by hand, since they don't pass through Load and objects in an unloaded scene are never
// live.
SceneManager::SceneManager() {
  g_manager = this;
  // Like the classic engine, there is always an active scene, even before any load.
  auto untitled = std::unique_ptr<Scene>(new Scene("Untitled", -1));
  untitled->_handle = _nextHandle++;
  untitled->_loaded = true;
  _active = untitled.get();
  // Moving the unique_ptr leaves the Scene at the same address, so _active stays valid.
  _scenes.push_back(std::move(untitled));
  _dontDestroy.reset(new Scene("DontDestroyOnLoad", -1));
  _dontDestroy->_handle = _nextHandle++;
  _dontDestroy->_loaded = true;
}

// g_manager is cleared last, so code that runs while the scenes are freed can still reach the
// manager. The comparison keeps a manager created later in place.
SceneManager::~SceneManager() {
  _scenes.clear();
  _dontDestroy.reset();
  if (g_manager == this) g_manager = nullptr;
}

SceneManager* SceneManager::Current() { return g_manager; }

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
  auto& list = BuildList();
  // Drops matches on either key, so both FindBuild lookups have at most one answer. With (0,
  // "Menu") and (1, "Game") listed, registering (1, "Menu") removes both and leaves one entry.
  std::erase_if(list, [&](const BuildEntry& e) { return e.BuildIndex == buildIndex || e.Name == name; });
  list.push_back(BuildEntry{buildIndex, std::move(name), std::move(build)});
  std::sort(list.begin(), list.end(), [](const BuildEntry& a, const BuildEntry& b) { return a.BuildIndex < b.BuildIndex; });
}

void SceneManager::ClearRegisteredScenes() { BuildList().clear(); }

// A count, not the highest index plus one: scenes registered under 0 and 5 give 2.
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

void SceneManager::Enqueue(int buildIndex, LoadSceneMode mode, int frames, std::shared_ptr<AsyncOperation> op) {
  Request request;
  request.BuildIndex = buildIndex;
  request.Mode = mode;
  request.Frames = frames;
  request.FramesLeft = frames;
  request.Op = std::move(op);
  _requests.push_back(std::move(request));
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  SceneManager& manager = Require();
  if (FindBuild(buildIndex) == nullptr) {
    Log::Error(fmt::format("Scene with build index {} couldn't be loaded: it is not registered", buildIndex));
    return;
  }
  manager.Enqueue(buildIndex, mode, 1, nullptr);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  SceneManager& manager = Require();
  const BuildEntry* entry = FindBuild(name);
  if (entry == nullptr) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded: it is not registered", name));
    return;
  }
  // Only the index is queued. If that index is registered again before the load runs, the newer
  // builder is used.
  manager.Enqueue(entry->BuildIndex, mode, 1, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  SceneManager& manager = Require();
  if (FindBuild(buildIndex) == nullptr) {
    Log::Error(fmt::format("Scene with build index {} couldn't be loaded: it is not registered", buildIndex));
    return FailedOperation();
  }
  auto op = std::make_shared<AsyncOperation>();
  manager.Enqueue(buildIndex, mode, AsyncLoadFrames, op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  SceneManager& manager = Require();
  const BuildEntry* entry = FindBuild(name);
  if (entry == nullptr) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded: it is not registered", name));
    return FailedOperation();
  }
  auto op = std::make_shared<AsyncOperation>();
  manager.Enqueue(entry->BuildIndex, mode, AsyncLoadFrames, op);
  return op;
}

// Checks the state at the time of the call only; Unload checks the scene count again when the
// request runs. The request keeps its default of one frame, so it falls due at the next
// ProcessRequests.
std::shared_ptr<AsyncOperation> SceneManager::EnqueueUnload(Scene* scene, std::string_view what) {
  if (scene == nullptr) {
    Log::Error(fmt::format("Scene {} couldn't be unloaded: it is not loaded", what));
    return FailedOperation();
  }
  if (_scenes.size() <= 1) {
    Log::Error(fmt::format("Scene '{}' couldn't be unloaded: it is the only loaded scene", scene->GetName()));
    return FailedOperation();
  }
  auto op = std::make_shared<AsyncOperation>();
  Request request;
  request.Unload = true;
  // Handles are never reused by a manager, so a request whose scene has gone meanwhile finds
  // nothing instead of hitting a newer scene.
  request.SceneHandle = scene->_handle;
  request.Op = op;
  _requests.push_back(std::move(request));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  return Require().EnqueueUnload(GetSceneByBuildIndex(buildIndex), fmt::format("with build index {}", buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return Require().EnqueueUnload(GetSceneByName(name), fmt::format("'{}'", name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  SceneManager& manager = Require();
  // The lookup by handle searches _scenes only, so passing the "DontDestroyOnLoad" scene ends in a
  // failed operation.
  return manager.EnqueueUnload(manager.FindLoadedByHandle(scene._handle), fmt::format("'{}'", scene.GetName()));
}

Scene& SceneManager::GetActiveScene() { return *Require()._active; }

bool SceneManager::SetActiveScene(Scene& scene) {
  SceneManager& manager = Require();
  // Also refuses a scene whose builder is still running: it is already in _scenes, but not yet
  // marked loaded.
  if (manager.FindLoadedByHandle(scene._handle) != &scene || !scene._loaded) return false;
  manager._active = &scene;
  return true;
}

int SceneManager::GetSceneCount() { return static_cast<int>(Require()._scenes.size()); }

// An index out of range throws std::out_of_range; a negative one becomes a huge size_t and throws
// as well.
Scene& SceneManager::GetSceneAt(int index) { return *Require()._scenes.at(static_cast<std::size_t>(index)); }

// Returns the earliest loaded match when a scene was added more than once. A scene still being
// built is found too.
Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& scene : Require()._scenes) {
    if (scene->GetName() == name) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (const auto& scene : Require()._scenes) {
    if (scene->GetBuildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

Scene& SceneManager::DontDestroyOnLoadScene() { return *Require()._dontDestroy; }

Scene* SceneManager::FindLoadedByHandle(int handle) const {
  for (const auto& scene : _scenes) {
    if (scene->_handle == handle) return scene.get();
  }
  return nullptr;
}

void SceneManager::ProcessRequests() {
  // Requests made while these run (by Awake of a new scene, say) wait for the next frame.
  std::size_t remaining = _requests.size();
  std::size_t i = 0;
  while (remaining-- > 0) {
    Request& request = _requests[i];
    // An async load starts with 2 frames: the first pass leaves 1 and reports 0.9 * (2 - 1) / 2 =
    // 0.45, the second reaches 0 and runs it. A plain load starts with 1 and runs on the first
    // pass.
    if (--request.FramesLeft > 0) {
      if (request.Op) {
        request.Op->SetProgress(0.9f * static_cast<float>(request.Frames - request.FramesLeft) /
                                static_cast<float>(request.Frames));
      }
      ++i;
      continue;
    }
    // Taken out of the queue before it runs: callbacks may enqueue more, which can reallocate
    // _requests and leave the reference dangling. After the erase, i already points at the next
    // request.
    Request due = std::move(request);
    _requests.erase(_requests.begin() + static_cast<std::ptrdiff_t>(i));
    if (due.Unload) {
      if (Scene* scene = FindLoadedByHandle(due.SceneHandle)) Unload(*scene);
    } else {
      Load(due.BuildIndex, due.Mode);
    }
    // Completes even when the unload found no scene or Unload refused it, so a waiting caller is
    // not left hanging.
    if (due.Op) due.Op->Complete();
  }
}

Scene& SceneManager::Load(int buildIndex, LoadSceneMode mode) {
  const BuildEntry* entry = FindBuild(buildIndex);
  // Copied: a builder may register scenes, which reorders the build list.
  const std::string name = entry != nullptr ? entry->Name : fmt::format("Scene {}", buildIndex);
  // If the entry was removed after the request was queued, the load still goes ahead, with an
  // empty scene named, for example, "Scene 3".
  const Builder build = entry != nullptr ? entry->Build : Builder{};

  if (mode == LoadSceneMode::Single) {
    // All objects are destroyed with their callbacks before any scene is freed, so an OnDestroy
    // can still look at the other scenes.
    for (const auto& scene : _scenes) DestroyObjects(*scene);
    _scenes.clear();
    _active = nullptr;
  }
  auto owned = std::unique_ptr<Scene>(new Scene(name, buildIndex));
  owned->_handle = _nextHandle++;
  Scene& scene = *owned;
  _scenes.push_back(std::move(owned));
  // True after a Single load has cleared the old scenes; an Additive load leaves the active scene
  // as it was.
  if (_active == nullptr) _active = &scene;

  // The scene is not live while the builder runs, so no Awake comes before the whole tree stands.
  // Setting _loaded must therefore precede the SyncTree calls below.
  if (build) build(scene);
  scene._loaded = true;
  std::vector<ObjectId> roots;
  // Ids instead of pointers, because an Awake may destroy or move other roots during the walk.
  for (GameObject* root : scene._roots) roots.push_back(root->GetId());
  for (ObjectId id : roots) {
    if (auto* root = dynamic_cast<GameObject*>(ResolveObject(id))) SceneRuntime::SyncTree(*root);
  }
  return scene;
}

void SceneManager::Unload(Scene& scene) {
  // Two unloads queued while two scenes were loaded both pass the check in EnqueueUnload; the
  // second one stops here, so _scenes never becomes empty.
  if (_scenes.size() <= 1) {
    Log::Error(fmt::format("Scene '{}' couldn't be unloaded: it is the only loaded scene", scene.GetName()));
    return;
  }
  DestroyObjects(scene);
  scene._loaded = false;
  // Must come before the erase, which frees the scene and leaves the reference dangling. The
  // oldest remaining scene then becomes active.
  if (_active == &scene) _active = nullptr;
  std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
  if (_active == nullptr) _active = _scenes.front().get();
}

// Destroying a root removes it from _roots, so each round works on a copy of the ids. Objects
// created by an OnDestroy are picked up by the next round.
void SceneManager::DestroyObjects(Scene& scene) {
  for (int round = 0; round < DestroyRounds && !scene._roots.empty(); ++round) {
    std::vector<ObjectId> roots;
    for (GameObject* root : scene._roots) roots.push_back(root->GetId());
    for (ObjectId id : roots) {
      if (Object* root = ResolveObject(id)) SceneRuntime::DestroyNow(*root);
    }
  }
}

// The kept objects go last, so callbacks in the ordinary scenes can still use them. The scenes
// themselves stay until the destructor.
void SceneManager::DestroyAll() {
  for (const auto& scene : _scenes) DestroyObjects(*scene);
  DestroyObjects(*_dontDestroy);
}

void SceneManager::KeepAcrossLoads(GameObject& root) {
  if (root.GetScene() == _dontDestroy.get()) return;
  SceneRuntime::Unlink(root);
  SceneRuntime::Link(root, nullptr, _dontDestroy.get());
  // Matters when a builder makes the call: the object leaves a scene that is not live for one that
  // is, so its Awake and OnEnable are due now.
  SceneRuntime::SyncTree(root);
}

}  // namespace Engine
