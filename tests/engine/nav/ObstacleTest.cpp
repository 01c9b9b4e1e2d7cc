// Obstacles cutting the surface: the cut appears in the navigation step after an obstacle is
// enabled or moved, and heals after it is disabled.
#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "engine/nav/NavMeshObstacle.h"

namespace {

using Engine::Nav::NavMeshObstacle;
using Engine::Nav::NavMeshObstacleShape;
using Engine::Nav::NavMeshPath;
using Engine::Nav::NavMeshPathStatus;
using Engine::Nav::NavMeshSurface;
using namespace NavTest;

// Checks that an obstacle on the wall's narrow top cuts the surface in two, and that the cut
// follows the obstacle and goes away with it. PlaceAcrossWall blocks the strip and PathAlongWall
// asks for a path from end to end: Complete means no cut, Partial means the path ends at one. Cuts
// are made and healed in the navigation step, so a frame must run between changing an obstacle and
// looking at the paths.
class NavObstacle : public NavFixture {
 protected:
  // An obstacle standing on the wall's top across its whole width, at x.
  NavMeshObstacle& PlaceAcrossWall(float x, NavMeshObstacleShape shape) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("Barrel");
    object.GetTransform().SetPosition({x, WallTop + 0.5f, WallZ});
    auto& obstacle = object.AddComponent<NavMeshObstacle>();
    obstacle.Shape = shape;
    // The strip is 2 wide, so both the box, 4 across, and the capsule, 2 * 1.5 = 3 across, leave
    // no way round.
    obstacle.Size = {1.0f, 1.0f, 4.0f};
    obstacle.Radius = 1.5f;
    obstacle.Height = 1.0f;
    return obstacle;
  }

  NavMeshPathStatus PathAlongWall(const NavMeshSurface& surface) {
    NavMeshPath path;
    // On failure the path's own status isn't used; Invalid stands for no path at all.
    return surface.FindPath(WallLeft, WallRight, path) ? path.Status : NavMeshPathStatus::Invalid;
  }
};

TEST_F(NavObstacle, CutsTheWallUntilDisabled) {
  for (const NavMeshObstacleShape shape : {NavMeshObstacleShape::Box, NavMeshObstacleShape::Capsule}) {
    SCOPED_TRACE(shape == NavMeshObstacleShape::Box ? "box" : "capsule");
    NavMeshSurface& surface = BuildLevel();
    NavMeshObstacle& obstacle = PlaceAcrossWall(0.0f, shape);
    EXPECT_EQ(PathAlongWall(surface), NavMeshPathStatus::Complete) << "the cut is made by the next step";
    Frames(1);
    EXPECT_EQ(PathAlongWall(surface), NavMeshPathStatus::Partial);

    obstacle.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(PathAlongWall(surface), NavMeshPathStatus::Complete);
    // The next shape builds its own level. The obstacle is a root object of its own, so destroying
    // the level doesn't remove it.
    Engine::DestroyImmediate(level);
    Engine::DestroyImmediate(obstacle.GetGameObject());
  }
}

TEST_F(NavObstacle, MovingItMovesTheCut) {
  NavMeshSurface& surface = BuildLevel();
  NavMeshObstacle& obstacle = PlaceAcrossWall(0.0f, NavMeshObstacleShape::Box);
  Frames(1);
  obstacle.GetTransform()->SetPosition({4.0f, WallTop + 0.5f, WallZ});
  Frames(1);
  NavMeshPath path;
  // x = 2 lies between the old cut around 0 and the new one, which begins near 3, so only a healed
  // old cut lets the path complete.
  ASSERT_TRUE(surface.FindPath(WallLeft, {2.0f, WallTop, WallZ}, path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Complete) << "the old cut healed";
  ASSERT_TRUE(surface.FindPath(WallLeft, WallRight, path));
  EXPECT_EQ(path.Status, NavMeshPathStatus::Partial);
  // The cut keeps an agent's radius from the obstacle's half-metre-wide side.
  EXPECT_NEAR(path.Corners.back().x, 4.0f - 0.5f - 0.5f, 0.35f);
}

TEST_F(NavObstacle, AgentWalkingIntoTheCutStopsShortOfIt) {
  BuildLevel();
  PlaceAcrossWall(0.0f, NavMeshObstacleShape::Box);
  // Makes the cut before the agent asks for its path.
  Frames(1);
  Engine::Nav::NavMeshAgent& agent = SpawnAgent(WallLeft);
  ASSERT_TRUE(agent.SetDestination(WallRight));
  WalkUntilArrived(agent, 10.0f);
  // The near side of the box, half of its width of 1 from the centre at 0.
  EXPECT_LT(agent.GetTransform()->GetPosition().x, -0.5f);
}

}  // namespace
