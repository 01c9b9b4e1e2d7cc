// Agents on the wall-and-ground level: walking a path, being held on the surface when code
// moves them, warping, stopping and resuming, and standing afresh when the surface changes.
#include <gtest/gtest.h>

#include "NavTestSupport.h"

namespace {

using Engine::Nav::NavMeshAgent;
using Engine::Nav::NavMeshSurface;
using namespace NavTest;

// Puts agents on the level built by the fixture and checks where they stand after walking, being
// moved by code, warping, stopping and losing their surface. The tests build the level first,
// since an agent looks for a surface to stand on when it is enabled, then spawn the agent and run
// frames of 1/60 s. Walking and holding happen within those frames, while Warp, SetDestination and
// a rebuilt surface show their effect at once. Positions are compared with a tolerance where the
// surface decides them, and exactly where nothing may move the agent.
class NavAgent : public NavFixture {
 protected:
  glm::vec3 PositionOf(const NavMeshAgent& agent) { return agent.GetTransform()->GetPosition(); }
};

TEST_F(NavAgent, WalksAlongTheWallToItsDestination) {
  BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallLeft + glm::vec3(0.0f, 0.3f, 0.0f));
  ASSERT_TRUE(agent.IsOnNavMesh());
  ExpectNear(PositionOf(agent), WallLeft, 0.01f);  // placed on the surface when enabled
  ASSERT_TRUE(agent.SetDestination(WallRight));
  // A straight walk along the strip, from x = -8 to x = 8.
  EXPECT_NEAR(agent.RemainingDistance(), 16.0f, 0.01f);

  // Two seconds: enough to reach full speed and turn, with the agent still under way.
  Frames(120);
  EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed, 0.01f) << "accelerated to full speed";
  EXPECT_NEAR(PositionOf(agent).y, WallTop, 0.01f);
  EXPECT_NEAR(agent.GetTransform()->Forward().x, 1.0f, 0.01f) << "turned toward its way";

  WalkUntilArrived(agent, 10.0f);
  ExpectNear(PositionOf(agent), WallRight, 0.01f);
  // The walk above ends on the distance left, not on speed, so the velocity is read one frame
  // later.
  Frames(1);
  EXPECT_EQ(glm::length(agent.Velocity()), 0.0f);
}

TEST_F(NavAgent, StoppingDistanceEndsTheWalkShortOfTheDestination) {
  BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallLeft);
  agent.StoppingDistance = 2.0f;
  ASSERT_TRUE(agent.SetDestination(WallRight));
  // A fixed ten seconds, because WalkUntilArrived waits for a distance near zero and this agent
  // halts about 2 short of it.
  Frames(600);
  EXPECT_NEAR(agent.RemainingDistance(), 2.0f, 0.1f);
  EXPECT_EQ(glm::length(agent.Velocity()), 0.0f);
}

TEST_F(NavAgent, CodeMovesAreHeldOnTheSurface) {
  BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallMiddle);
  // Move is added to the wall's middle and Held is where the agent must be a frame later. Moving
  // 15 along x passes the wall's end at 10 but is still above the ground, which reaches 20; the
  // agent must be held at 10 - 0.5 = 9.5, not dropped. The edge cases have wider tolerances
  // because the surface's border follows its cells.
  struct Case {
    const char* Name;
    glm::vec3 Move;
    glm::vec3 Held;
    float Tolerance;
  };
  // The wall's top keeps agents between z = 9.5 and 10.33 (a radius from its edges, on cells).
  const Case cases[] = {
      {"within the surface", {2.0f, 0.0f, 0.2f}, {2.0f, WallTop, WallZ + 0.2f}, 0.01f},
      {"past the front edge", {0.0f, 0.0f, 3.0f}, {0.0f, WallTop, WallZ + 0.4f}, 0.15f},
      {"past the back edge", {0.0f, 0.0f, -3.0f}, {0.0f, WallTop, WallZ - 0.4f}, 0.15f},
      {"past the end, over the ground", {15.0f, 0.0f, 0.0f}, {WallHalfLength - 0.5f, WallTop, WallZ}, 0.35f},
      {"down through the wall", {0.0f, -3.0f, 0.0f}, WallMiddle, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starts each case from the same spot, whatever the one before did.
    ASSERT_TRUE(agent.Warp(WallMiddle));
    agent.GetTransform()->Translate(c.Move);
    // Translate moves only the transform; the agent is brought back to the surface in the next
    // frame.
    Frames(1);
    ExpectNear(PositionOf(agent), c.Held, c.Tolerance);
    EXPECT_TRUE(agent.IsOnNavMesh());
  }
}

TEST_F(NavAgent, DisabledAgentLeavesItsTransformAlone) {
  BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallMiddle);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  // z = 13 is past the wall's edge at 11, where an enabled agent would be pulled back.
  const glm::vec3 off = WallMiddle + glm::vec3(0.0f, 0.0f, 3.0f);
  agent.GetTransform()->SetPosition(off);
  Frames(3);
  EXPECT_EQ(PositionOf(agent), off);
  EXPECT_FALSE(agent.Warp(WallMiddle)) << "a disabled agent can't warp";
  EXPECT_EQ(PositionOf(agent), off);

  // Put back by code, then enabled again: it stands there.
  agent.GetTransform()->SetPosition(WallRight);
  agent.SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(agent.IsOnNavMesh());
  ExpectNear(PositionOf(agent), WallRight, 0.01f);
}

TEST_F(NavAgent, WarpSucceedsOnTheSurfaceAndFailsFarFromIt) {
  BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallMiddle);
  // Gives the agent a path, so that the check after the warp shows the path was dropped.
  ASSERT_TRUE(agent.SetDestination(WallRight));

  EXPECT_TRUE(agent.Warp({5.0f, 0.5f, 0.0f}));
  ExpectNear(PositionOf(agent), {5.0f, 0.0f, 0.0f}, 0.01f);  // at once, onto the ground
  EXPECT_FALSE(agent.HasPath());
  EXPECT_TRUE(agent.IsOnNavMesh());

  // The ground reaches only 20 from the centre, so no surface is near this point.
  EXPECT_FALSE(agent.Warp({100.0f, 50.0f, 100.0f}));
  ExpectNear(PositionOf(agent), {5.0f, 0.0f, 0.0f}, 0.01f);
  EXPECT_TRUE(agent.IsOnNavMesh()) << "a failed warp leaves the agent where it was";

  Frames(5);
  ExpectNear(PositionOf(agent), {5.0f, 0.0f, 0.0f}, 0.01f);  // on the ground it stays there
}

TEST_F(NavAgent, StoppedAgentKeepsItsPathAndResumesIt) {
  BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallLeft);
  ASSERT_TRUE(agent.SetDestination(WallRight));
  Frames(30);
  agent.SetStopped(true);
  const glm::vec3 stoppedAt = PositionOf(agent);
  const float remaining = agent.RemainingDistance();
  Frames(30);
  // Compared exactly: a stopped agent may not drift at all, even though it keeps its path.
  EXPECT_EQ(PositionOf(agent), stoppedAt);
  EXPECT_EQ(glm::length(agent.Velocity()), 0.0f);
  EXPECT_TRUE(agent.HasPath());
  EXPECT_FLOAT_EQ(agent.RemainingDistance(), remaining);

  agent.SetStopped(false);
  WalkUntilArrived(agent, 10.0f);
  ExpectNear(PositionOf(agent), WallRight, 0.01f);
}

TEST_F(NavAgent, StandsAfreshWhenTheSurfaceChanges) {
  NavMeshSurface& surface = BuildLevel();
  NavMeshAgent& agent = SpawnAgent(WallLeft);
  ASSERT_TRUE(agent.SetDestination(WallRight));
  Frames(60);
  ASSERT_TRUE(surface.BuildNavMesh());  // mid-walk: every polygon it knew is gone
  // No frame has run since the rebuild, so the agent must already have found its place and path on
  // the new surface.
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_TRUE(agent.HasPath());
  WalkUntilArrived(agent, 10.0f);
  ExpectNear(PositionOf(agent), WallRight, 0.01f);

  surface.RemoveData();
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination(WallLeft));
  agent.GetTransform()->Translate({0.0f, 0.0f, 3.0f});
  Frames(1);
  ExpectNear(PositionOf(agent), WallRight + glm::vec3(0.0f, 0.0f, 3.0f), 0.001f);  // nothing holds it

  ASSERT_TRUE(surface.BuildNavMesh());
  EXPECT_FALSE(agent.IsOnNavMesh()) << "three metres off the wall and four above the ground";
  agent.GetTransform()->SetPosition(WallRight);
  // The agent finds out that code has moved it only when a frame runs.
  Frames(1);
  EXPECT_TRUE(agent.IsOnNavMesh()) << "moved back by code onto the surface, it stands on it";
}

}  // namespace
