// Trails: the points they keep as their object moves, expiry, emitting and clearing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/fx/Effects.h"
#include "engine/fx/TrailRenderer.h"

namespace {

using Engine::Fx::TrailRenderer;

TEST(TrailRenderer, KeepsRecentPositionsUntilClearedOrExpired) {
  auto runtime = std::make_unique<Engine::Runtime>();
  Engine::Fx::InstallEffects(*runtime);
  Engine::GameObject& arrow = Engine::SceneManager::GetActiveScene().CreateRoot("Arrow");
  auto& trail = arrow.AddComponent<TrailRenderer>();
  trail.Time = 0.5f;
  trail.MinVertexDistance = 0.5f;
  const auto frame = [&](glm::vec3 position) {
    arrow.GetTransform().SetPosition(position);
    runtime->Frame(0.125f);
  };

  frame({0, 0, 0});
  frame({0.25f, 0, 0});  // too close to the newest point
  frame({1, 0, 0});
  ASSERT_EQ(trail.GetPositionCount(), 2u);
  EXPECT_EQ(trail.GetPosition(0), glm::vec3(0, 0, 0));
  EXPECT_EQ(trail.GetPosition(1), glm::vec3(1, 0, 0));

  trail.Emitting = false;
  for (int i = 0; i < 6; ++i) frame({5.0f + static_cast<float>(i), 0, 0});
  EXPECT_EQ(trail.GetPositionCount(), 0u);  // none added, the old ones expired

  trail.Emitting = true;
  frame({20, 0, 0});
  frame({30, 0, 0});
  EXPECT_EQ(trail.GetPositionCount(), 2u);
  trail.Clear();  // a pooled arrow reused elsewhere
  EXPECT_EQ(trail.GetPositionCount(), 0u);
  frame({-40, 0, 0});
  ASSERT_EQ(trail.GetPositionCount(), 1u);
  EXPECT_EQ(trail.GetPosition(0), glm::vec3(-40, 0, 0));

  // The oldest points give way once the buffer is full.
  for (int i = 0; i < 100; ++i) frame({static_cast<float>(i), 0, 0});
  EXPECT_LE(trail.GetPositionCount(), TrailRenderer::MaxPoints);
  EXPECT_EQ(trail.GetPosition(trail.GetPositionCount() - 1), glm::vec3(99, 0, 0));
}

// Template trees live in the template store until the process ends; their trails leave the
// trails' list as the store goes at exit, so the list must still be there then. The store is made
// first here, as a content load makes it before the first trail.
TEST(TrailRendererDeathTest, ATemplatesTrailLeavesTheListSafelyAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        (void)Engine::Templates::Find("arrow");
        auto arrow = std::make_unique<Engine::GameObject>("Arrow");
        arrow->AddComponent<TrailRenderer>();
        Engine::Templates::Register("arrow", std::move(arrow));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
