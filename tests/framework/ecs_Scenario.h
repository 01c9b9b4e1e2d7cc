// A running engine for tests that need objects with a lifecycle: one Runtime with an empty
// scene loaded, advanced a fixed 1/60 s per frame so runs repeat exactly.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace FrameworkTests {

class Scenario {
 public:
  static constexpr float FrameDelta = 1.0f / 60.0f;

  Scenario() {
    Engine::SceneManager::RegisterScene(0, "FrameworkScenario", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    Frame();
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) runtime.Frame(FrameDelta);
  }

  // A root object of the running scene. An inactive one lets a test set fields before its
  // behaviours awaken and enable.
  Engine::GameObject& CreateObject(std::string name, bool active = true) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(std::move(name));
    object.SetActive(active);
    return object;
  }

  Engine::Runtime runtime;
};

}  // namespace FrameworkTests
