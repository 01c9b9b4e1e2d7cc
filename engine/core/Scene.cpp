// Scene: root creation and the final release of whatever objects remain.
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {

Scene::~Scene() {
  // Each root unlinks itself from _roots as it goes.
  while (!_roots.empty()) delete _roots.back();
}

GameObject& Scene::CreateRoot(std::string name) {
  auto* object = new GameObject(std::move(name));
  SceneRuntime::Link(*object, nullptr, this);
  return *object;
}

}  // namespace Engine
