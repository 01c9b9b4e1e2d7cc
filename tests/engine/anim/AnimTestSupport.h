// Shared by the animation tests: a running Runtime with the animators' hook, controllers loaded
// from JSON written into a temporary content root, and a behaviour that notes each event with
// the frame it arrived in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Animators.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace AnimTests {

// Exactly representable, so event frames can be asserted exactly.
inline constexpr float Frame64 = 1.0f / 64.0f;

class EventProbe : public Engine::CloneComponent<EventProbe> {
 public:
  std::vector<std::pair<int, std::string>> Events;  // (frame, name)
  void OnAnimationEvent(std::string_view name) override { Events.emplace_back(Engine::Time::FrameCount(), name); }
};

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes content/anim/<name>.json holding a controller with these fields and loads all content.
  void WriteController(const std::string& name, const std::string& fieldsJson);
  Engine::Content::Loader& Load();
  Engine::Anim::AnimatorController& Controller(const std::string& name);
  // An object of the active scene with an animator on `controller` and an event probe.
  Engine::Anim::Animator& Spawn(const std::string& controller, EventProbe** probe = nullptr);
  void Frames(int count, float delta = Frame64);

  std::filesystem::path Root;
  std::unique_ptr<Engine::Content::Loader> loader;
  std::unique_ptr<Engine::Runtime> runtime;
};

// A hero-like controller: idle loop, a shot that "shoot" starts from anywhere and whose speed
// follows "shotSpeed", with its "attack" event half-way, back to idle at the end; a run state on
// a float, and a flying state on a bool.
inline constexpr const char* HeroController = R"({
  "Parameters": [
    {"Name": "shoot", "Type": "Trigger"},
    {"Name": "shotSpeed", "Type": "Float", "Default": 1},
    {"Name": "speed", "Type": "Float"},
    {"Name": "isFlying", "Type": "Bool"},
    {"Name": "lives", "Type": "Int", "Default": 3}
  ],
  "Layers": [{
    "Name": "Base",
    "DefaultState": "Idle",
    "States": [
      {"Name": "Idle", "Length": 2, "Loop": true, "Transitions": [
        {"To": "Run", "Conditions": [{"Parameter": "speed", "Mode": "Greater", "Threshold": 0.1}]}]},
      {"Name": "Run", "Length": 0.5, "Loop": true, "Transitions": [
        {"To": "Idle", "Conditions": [{"Parameter": "speed", "Mode": "Less", "Threshold": 0.1}]}]},
      {"Name": "Shot", "Length": 1, "SpeedParameter": "shotSpeed",
       "Events": [{"Name": "attack", "Time": 0.5}],
       "Transitions": [{"To": "Idle", "HasExitTime": true, "ExitTime": 1, "Duration": 0.1}]},
      {"Name": "Fly", "Length": 1, "Loop": true, "Transitions": [
        {"To": "Idle", "Conditions": [{"Parameter": "isFlying", "Mode": "IfNot"}]}]},
      {"Name": "Dead", "Length": 1}
    ],
    "AnyStateTransitions": [
      {"To": "Shot", "Conditions": [{"Parameter": "shoot", "Mode": "If"}]},
      {"To": "Fly", "Conditions": [{"Parameter": "isFlying", "Mode": "If"}]},
      {"To": "Dead", "Conditions": [{"Parameter": "lives", "Mode": "Equals", "Threshold": 0}]}
    ]
  }]
})";

}  // namespace AnimTests

LF_TYPE_NAME(AnimTests::EventProbe, "Tests.EventProbe");
