// Shared helpers for the tween tests: a scheduler with a few plain values to animate, and
// frame stepping with exact binary fractions so that timings land on frame boundaries.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Scheduler.h"

namespace TweenTests {

using namespace Engine::Tween;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
  void TearDown() override { Engine::Log::SetConsoleEnabled(true); }

  // A float tween of `value` to `end`, linear, so that expected values are easy to state.
  TweenHandle Float(float& value, float end, float duration) {
    return sched.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  TweenHandle Vec3(glm::vec3& value, glm::vec3 end, float duration) {
    return sched.To([&value] { return value; }, [&value](glm::vec3 v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Records "name" in the event log when called.
  auto Note(std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
  }
  void Frames(int count, float delta = 0.25f) {
    for (int i = 0; i < count; ++i) sched.Update(delta, delta);
  }

  Scheduler sched;
  std::vector<std::string> events;
};

}  // namespace TweenTests
