// Loading and unloading scenes. The list of scenes that can be loaded ("build settings") is
// process-wide: the content module registers a builder per build index. Loaded scenes belong
// to the running Runtime; every call below acts on it. Loads and unloads take effect at the
// start of a later frame, never in the middle of one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // A registration under an index or name already known replaces the old one.
  static void RegisterScene(int buildIndex, std::string name, Builder build);
  static void ClearRegisteredScenes();
  static int SceneCountInBuildSettings();

  // Takes effect at the start of the next frame. Single destroys every object of the other
  // scenes, except those in the "DontDestroyOnLoad" scene, and makes the new scene active.
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Done a few frames later (never in the frame of the call). An unknown scene is logged and
  // gives an operation that is already done.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // The last loaded scene cannot be unloaded (logged; the operation is done at once).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

  static Scene& GetActiveScene();
  static bool SetActiveScene(Scene& scene);  // false for a scene that is not loaded
  // Loaded scenes in load order; the "DontDestroyOnLoad" scene is not among them.
  static int GetSceneCount();
  static Scene& GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene& DontDestroyOnLoadScene();

  // Owned by the Runtime.
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  static SceneManager* Current();

  // Frame-loop side: runs the requests that are due (start of every frame).
  void ProcessRequests();
  // Destroys every object of every scene with its callbacks (Runtime shutdown).
  void DestroyAll();
  // Moves a root object into the "DontDestroyOnLoad" scene.
  void KeepAcrossLoads(GameObject& root);

 private:
  struct Request;
  Scene& Load(int buildIndex, LoadSceneMode mode);
  void Unload(Scene& scene);
  void DestroyObjects(Scene& scene);
  void Enqueue(int buildIndex, LoadSceneMode mode, int frames, std::shared_ptr<AsyncOperation> op);
  std::shared_ptr<AsyncOperation> EnqueueUnload(Scene* scene, std::string_view what);
  Scene* FindLoadedByHandle(int handle) const;

  std::vector<std::unique_ptr<Scene>> _scenes;  // loaded, in load order
  std::unique_ptr<Scene> _dontDestroy;
  Scene* _active = nullptr;
  std::vector<Request> _requests;
  int _nextHandle = 1;
};

}  // namespace Engine
