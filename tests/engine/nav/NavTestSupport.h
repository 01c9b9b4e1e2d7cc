// Shared fixture for the navigation tests: a running Runtime with a quiet log, and a level
// made of a ground box (top at y = 0) and a wall box standing on it whose top (y = 4) is a
// walkable strip two metres wide, too high above the ground for an agent to climb.
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

namespace NavTest {

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline constexpr float Frame60 = 1.0f / 60.0f;
inline constexpr float WallTop = 4.0f;
inline constexpr float WallZ = 10.0f;       // centre line of the wall's top strip
inline constexpr float WallHalfLength = 10.0f;
inline constexpr glm::vec3 WallLeft{-8.0f, WallTop, WallZ};
inline constexpr glm::vec3 WallMiddle{0.0f, WallTop, WallZ};
inline constexpr glm::vec3 WallRight{8.0f, WallTop, WallZ};

class NavFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::ResetCounters();
    runtime = std::make_unique<Engine::Runtime>();
  }
  void TearDown() override { runtime.reset(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(Frame60);
  }
  // Runs frames until the agent has (almost) no way left to go, at most `seconds` long.
  void WalkUntilArrived(const Engine::Nav::NavMeshAgent& agent, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && agent.RemainingDistance() > 1e-3f; ++i) Frames(1);
  }

  Engine::GameObject& AddBox(Engine::GameObject& parent, const char* name, glm::vec3 position, glm::vec3 size) {
    Engine::GameObject& box = Engine::CreateChild(parent.GetTransform(), name);
    box.GetTransform().SetPosition(position);
    box.AddComponent<Engine::Nav::NavMeshSource>().Size = size;
    return box;
  }

  // The level: returns its surface, built.
  Engine::Nav::NavMeshSurface& BuildLevel() {
    level = &Engine::SceneManager::GetActiveScene().CreateRoot("Level");
    ground = &AddBox(*level, "Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    wall = &AddBox(*level, "Wall", {0.0f, WallTop * 0.5f, WallZ}, {2.0f * WallHalfLength, WallTop, 2.0f});
    auto& surface = level->AddComponent<Engine::Nav::NavMeshSurface>();
    EXPECT_TRUE(surface.BuildNavMesh());
    return surface;
  }

  Engine::Nav::NavMeshAgent& SpawnAgent(glm::vec3 position, const char* name = "Agent") {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<Engine::Nav::NavMeshAgent>();
  }

  std::unique_ptr<Engine::Runtime> runtime;
  Engine::GameObject* level = nullptr;
  Engine::GameObject* ground = nullptr;
  Engine::GameObject* wall = nullptr;
};

}  // namespace NavTest
