// Shared helpers for the core tests: a Runtime fixture with a quiet log, and a behaviour that
// writes every lifecycle call into a journal as "name.Call".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace CoreTest {

inline constexpr float Frame60 = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

class Probe : public Engine::CloneComponent<Probe> {
 public:
  Journal* Out = nullptr;
  std::string Label;
  // Optional actions run inside a call, after it was written down.
  std::function<void(Probe&)> OnAwakeDo, OnStartDo, OnUpdateDo, OnDisableDo, OnDestroyDo;
  bool RecordUpdates = true;
  bool RecordFixed = false;  // fixed steps depend on the frame deltas; most tests ignore them

  void Awake() override { Note("Awake", OnAwakeDo); }
  void OnEnable() override { Note("OnEnable", nullptr); }
  void Start() override { Note("Start", OnStartDo); }
  void FixedUpdate() override {
    if (RecordFixed) Note("FixedUpdate", nullptr);
  }
  void Update() override {
    if (RecordUpdates) Note("Update", nullptr);
    if (OnUpdateDo) OnUpdateDo(*this);
  }
  void LateUpdate() override {
    if (RecordUpdates) Note("LateUpdate", nullptr);
  }
  void OnDisable() override { Note("OnDisable", OnDisableDo); }
  void OnDestroy() override { Note("OnDestroy", OnDestroyDo); }

 private:
  void Note(const char* call, const std::function<void(Probe&)>& action) {
    if (Out != nullptr) Out->push_back(Label + "." + call);
    if (action) action(*this);
  }
};

inline Probe& AddProbe(Engine::GameObject& object, Journal& journal, std::string label) {
  // Filled in before attaching so that a live object journals its Awake too.
  auto probe = std::make_unique<Probe>();
  probe->Out = &journal;
  probe->Label = std::move(label);
  return static_cast<Probe&>(object.AttachComponent(std::move(probe)));
}

class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::ResetCounters();
    runtime = std::make_unique<Engine::Runtime>();
  }
  void TearDown() override { runtime.reset(); }

  Engine::Scene& Active() { return Engine::SceneManager::GetActiveScene(); }
  void Frames(int count, float delta = Frame60) {
    for (int i = 0; i < count; ++i) runtime->Frame(delta);
  }

  Journal j;  // outlives the runtime: teardown callbacks still write to it
  std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace CoreTest
