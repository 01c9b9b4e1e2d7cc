// A loaded scene: its name, build index and root objects in order. The scene owns its roots
// (and through them every object in it). Scenes are made by the SceneManager only.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();  // deletes the objects without callbacks; the manager runs those before

  const std::string& GetName() const { return _name; }
  int GetBuildIndex() const { return _buildIndex; }
  bool IsLoaded() const { return _loaded; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
  int GetRootCount() const { return static_cast<int>(_roots.size()); }

  // A new last root. While the scene's builder runs nothing is awoken yet: the manager wakes
  // the finished scene in hierarchy order. In a running scene the object is live at once.
  GameObject& CreateRoot(std::string name);

 private:
  friend class SceneManager;
  friend class SceneRuntime;
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  std::string _name;
  int _buildIndex;
  int _handle = 0;        // unique per scene instance, for pending unloads
  bool _loaded = false;   // the builder finished and the objects were awoken
  std::vector<GameObject*> _roots;
};

}  // namespace Engine
