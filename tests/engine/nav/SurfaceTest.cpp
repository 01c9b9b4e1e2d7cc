// Building a navigation surface from walkable boxes, querying it, and rebuilding it after the
// level changed.
#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "engine/nav/NavSystem.h"

namespace {

using Engine::Nav::NavMeshHit;
using Engine::Nav::NavMeshPath;
using Engine::Nav::NavMeshPathStatus;
using Engine::Nav::NavMeshSurface;
using namespace NavTest;

// Exercises floor sampling, path finding and edge raycasts against a navigation mesh that is a
// snapshot of the scene's boxes. A test places boxes, calls BuildNavMesh, either itself or through
// BuildLevel, and then queries one surface directly or all of them through NavSystem. Later
// changes to a box show up only after another build, so the order of change, build and query
// matters. Hits and paths are out parameters, reused from one query to the next.
class NavSurface : public NavFixture {};

TEST_F(NavSurface, WallTopAndGroundAreFloorsThatAreNotJoined) {
  NavMeshSurface& surface = BuildLevel();
  NavMeshHit hit;
  // Starts 1 m above the wall's top with a reach of 1.5 m, so the hit must drop onto the top face.
  ASSERT_TRUE(surface.SamplePosition({0.0f, WallTop + 1.0f, WallZ}, 1.5f, hit));
  ExpectNear(hit.Position, WallMiddle, 0.01f);
  EXPECT_EQ(hit.Surface, &surface);
  ASSERT_TRUE(surface.SamplePosition({0.0f, 1.0f, 0.0f}, 1.5f, hit));
  ExpectNear(hit.Position, {0.0f, 0.0f, 0.0f}, 0.01f);
  // The point lies inside the wall, exactly 1 m above ground level. A floor wrongly kept beneath
  // the wall would be within reach, while the wall's top is too far up.
  EXPECT_FALSE(surface.SamplePosition({0.0f, 1.0f, WallZ}, 1.0f, hit)) << "the wall is solid, not a roofed floor";

  NavMeshPath path;
  ASSERT_TRUE(surface.FindPath(WallLeft, WallRight, path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Complete);
  // Two corners are just the start and the end: a straight walk with no turn.
  EXPECT_EQ(path.Corners.size(), 2u);

  // FindPath returns true for a partial path as well, so callers must read Status. The last corner
  // stays up on the wall, as near as the agent gets.
  ASSERT_TRUE(surface.FindPath(WallLeft, {0.0f, 0.0f, 0.0f}, path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Partial) << "four metres is more than an agent climbs";
  EXPECT_NEAR(path.Corners.back().y, WallTop, 0.01f);

  // On the ground, the wall is walked around: past one of its ends.
  ASSERT_TRUE(surface.FindPath({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 15.0f}, path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Complete);
  ASSERT_GE(path.Corners.size(), 3u);
  // Corner 0 is the start, so corner 1 is the first turn. Taking the absolute value accepts a
  // detour round either end.
  EXPECT_GT(std::abs(path.Corners[1].x), WallHalfLength);
}

TEST_F(NavSurface, QueriesAnswerFromTheLastBuild) {
  NavMeshSurface& surface = BuildLevel();
  // Half of WallTop is the height of the box's centre, so the moved wall still stands on the
  // ground with its top at WallTop.
  wall->GetTransform().SetPosition({0.0f, WallTop * 0.5f, -WallZ});
  NavMeshHit hit;
  EXPECT_TRUE(surface.SamplePosition(WallMiddle, 0.5f, hit)) << "moving a box changes nothing by itself";

  ASSERT_TRUE(surface.BuildNavMesh());
  EXPECT_FALSE(surface.SamplePosition(WallMiddle, 0.5f, hit));
  EXPECT_TRUE(surface.SamplePosition({0.0f, WallTop, -WallZ}, 0.5f, hit));

  wall->SetActive(false);  // a hidden wall variant is no floor
  ASSERT_TRUE(surface.BuildNavMesh());
  EXPECT_FALSE(surface.SamplePosition({0.0f, WallTop, -WallZ}, 0.5f, hit));
  // With the wall left out of the build, the ground it covered becomes floor again.
  EXPECT_TRUE(surface.SamplePosition({0.0f, 0.0f, -WallZ}, 0.5f, hit));

  surface.RemoveData();
  EXPECT_FALSE(surface.HasData());
  EXPECT_FALSE(surface.SamplePosition({0.0f, 0.0f, 0.0f}, 1.0f, hit));
  NavMeshPath path;
  EXPECT_FALSE(surface.FindPath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Invalid);
}

TEST_F(NavSurface, SeveralSurfacesAnswerTogether) {
  BuildLevel();
  Engine::GameObject& island = Engine::SceneManager::GetActiveScene().CreateRoot("Island");
  // A centre at y = -0.5 and a height of 1 put the top face at y = 0, so the queries from y = 0.5
  // reach it with radius 1.
  AddBox(island, "Top", {100.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  auto& second = island.AddComponent<NavMeshSurface>();
  ASSERT_TRUE(second.BuildNavMesh());

  NavMeshHit hit;
  ASSERT_TRUE(Engine::Nav::NavSystem::SamplePosition({100.0f, 0.5f, 0.0f}, 1.0f, hit));
  EXPECT_EQ(hit.Surface, &second);
  ASSERT_TRUE(Engine::Nav::NavSystem::SamplePosition(WallMiddle, 1.0f, hit));
  EXPECT_NE(hit.Surface, &second);
  // No rebuild follows: the system-wide query has to leave the surface out by its object's state
  // alone.
  island.SetActive(false);
  EXPECT_FALSE(Engine::Nav::NavSystem::SamplePosition({100.0f, 0.5f, 0.0f}, 1.0f, hit))
      << "a surface on an inactive object takes no part";
}

TEST_F(NavSurface, CopyOfATemplateBuildsAndServesAgents) {
  std::unique_ptr<Engine::GameObject> original = Engine::CreateDetached("LevelTemplate");
  AddBox(*original, "Ground", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  // A value set on the template before copying shows that settings are carried over to the copy,
  // while the mesh has to be built there.
  original->AddComponent<NavMeshSurface>().AgentRadius = 1.0f;

  Engine::GameObject& copy = Engine::Instantiate(*original);
  auto* surface = copy.GetComponent<NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->AgentRadius, 1.0f);
  EXPECT_FALSE(surface->HasData()) << "a copy is built afresh";
  ASSERT_TRUE(surface->BuildNavMesh());
  Engine::Nav::NavMeshAgent& agent = SpawnAgent({0.0f, 0.5f, 0.0f});
  EXPECT_EQ(agent.GetSurface(), surface);
}

TEST_F(NavSurface, WithoutSourcesThereIsNothingToBuild) {
  Engine::GameObject& empty = Engine::SceneManager::GetActiveScene().CreateRoot("Empty");
  auto& surface = empty.AddComponent<NavMeshSurface>();
  EXPECT_FALSE(surface.BuildNavMesh());
  EXPECT_FALSE(surface.HasData());
  // The exact count means the failed build warns once, and that nothing earlier in the test may
  // log a warning.
  EXPECT_EQ(Engine::Log::WarningCount(), 1);
}

TEST_F(NavSurface, RaycastStopsAtTheEdge) {
  NavMeshSurface& surface = BuildLevel();
  NavMeshHit hit;
  EXPECT_FALSE(surface.Raycast(WallLeft, WallRight, hit)) << "along the wall nothing is in the way";
  // Raycast returns true when an edge blocks the way. The target is 3 m out past the wall's
  // middle, so the ray has to leave the narrow top.
  ASSERT_TRUE(surface.Raycast(WallMiddle, {0.0f, WallTop, WallZ + 3.0f}, hit));
  // Accepts an edge from 0.25 to 0.55 m off the wall's centre line.
  EXPECT_NEAR(hit.Position.z, WallZ + 0.4f, 0.15f);
  EXPECT_NEAR(hit.Position.y, WallTop, 0.01f);
  EXPECT_GT(std::abs(hit.Normal.z), 0.9f);
}

}  // namespace
