// Shared by the touch input and joystick tests: a running scene, the UI event system fed by hand
// (one pointer state per frame, as the window would feed it), and a main group built as the
// bootstrap builds it: a probe, the input group from its provider asset, the systems a test
// adds, a second probe, then the end-of-frame group. The probes count the markers they see.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/EventSystem.h"
#include "framework/input/Components.h"
#include "framework/input/UserInputSystems.h"

namespace InputTests {

using Engine::Ecs::Systems;
using Modules::UserInput::OnScreenHold;
using Modules::UserInput::OnScreenTapDown;
using Modules::UserInput::OnScreenTapUp;

// What one probe saw in its last run, and how often it has seen each marker in all.
class MarkerProbe : public Engine::Ecs::ISystem {
 public:
  struct Counts {
    int Down = 0;
    int Up = 0;
    int Hold = 0;
  };

  void Init(Systems& systems) override {
    _down = &systems.GetWorld().Filter<OnScreenTapDown>().End();
    _up = &systems.GetWorld().Filter<OnScreenTapUp>().End();
    _hold = &systems.GetWorld().Filter<OnScreenHold>().End();
  }
  void Run(Systems& /*systems*/) override {
    Last = {_down->GetEntitiesCount(), _up->GetEntitiesCount(), _hold->GetEntitiesCount()};
    Seen.Down += Last.Down;
    Seen.Up += Last.Up;
    Seen.Hold += Last.Hold;
  }

  Counts Last;
  Counts Seen;

 private:
  Engine::Ecs::Filter* _down = nullptr;
  Engine::Ecs::Filter* _up = nullptr;
  Engine::Ecs::Filter* _hold = nullptr;
};

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::UI::EventSystem::Current().Reset();
    _previousSink = Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    Engine::SceneManager::RegisterScene(0, "Input", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime.Frame(1.0f / 60.0f);
  }
  void TearDown() override {
    if (_main) _main->Destroy();
    Engine::UI::EventSystem::Current().Reset();
    Engine::Log::SetSink(_previousSink);
    Engine::SceneManager::ClearRegisteredScenes();
  }

  static Engine::Scene& Scene() { return Engine::SceneManager::GetActiveScene(); }

  // `addSystems` places the systems that stand after the input group.
  void Build(const std::function<void(Systems&)>& addSystems = {}) {
    _main = std::make_unique<Systems>(world);
    auto endFrame = std::make_unique<Systems>(world, "EndFrame");
    before = &_main->Add<MarkerProbe>();
    provider.SetName("UserInputSystems");
    _main->Add(provider.GetSystems(world, *endFrame, *_main));
    if (addSystems) addSystems(*_main);
    after = &_main->Add<MarkerProbe>();
    endFrameGroup = endFrame.get();
    _main->Add(std::move(endFrame));
    _main->Init();
  }

  // One frame: the pointer as the source has it now, read by the event system, then one run.
  void Frame(bool down, glm::vec2 at = {0.0f, 0.0f}) {
    Engine::UI::EventSystem::Current().SetPointer(down, at);
    Engine::UI::EventSystem::Current().Process();
    _main->Run();
  }
  // One run of the main group, with the pointer as the event system last read it.
  void RunGroups() { _main->Run(); }
  // A frame in which the source changed more than once before the event system read it.
  void Flicker(const std::vector<bool>& changes, glm::vec2 at = {0.0f, 0.0f}) {
    for (const bool down : changes) Engine::UI::EventSystem::Current().SetPointer(down, at);
    Engine::UI::EventSystem::Current().Process();
    _main->Run();
  }

  Engine::Runtime runtime;
  Engine::Ecs::World world;
  Modules::UserInput::UserInputSystems provider;
  MarkerProbe* before = nullptr;
  MarkerProbe* after = nullptr;
  Systems* endFrameGroup = nullptr;

 private:
  std::unique_ptr<Systems> _main;
  Engine::Log::Sink _previousSink;
};

}  // namespace InputTests
