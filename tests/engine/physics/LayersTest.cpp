// Layer names and masks, and the collision matrix taking effect on contacts at the next step.
#include "PhysicsTestSupport.h"

namespace {

using Engine::GameObject;
using PhysicsTest::Motion;
namespace Physics = Engine::Physics;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Works on the layer tables through free functions, first without a world, then with one. The name
// test needs no runtime. The fixture test puts two overlapping balls on layers 9 and 10 and reads
// their probes' journal after each fixed step. Both put back the names or pair they changed, as
// later tests share the process.
TEST(Layers, NamesAndMasks) {
  Engine::Log::SetConsoleEnabled(false);
  EXPECT_EQ(Physics::NameToLayer("Default"), 0);
  EXPECT_EQ(Physics::NameToLayer("Ignore Raycast"), Physics::IgnoreRaycastLayer);
  EXPECT_EQ(Physics::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(Physics::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";

  Physics::SetLayerName(9, "Arrow");
  Physics::SetLayerName(31, "Top");
  EXPECT_EQ(Physics::NameToLayer("Arrow"), 9);
  EXPECT_EQ(Physics::LayerToName(31), "Top");
  EXPECT_EQ(Physics::LayerToName(3), "");
  EXPECT_EQ(Physics::LayerToName(32), "");
  // The unknown name adds no bit. Bit 31 is the sign bit, so a mask holding the top layer is a
  // negative int.
  EXPECT_EQ(Physics::GetMask("Arrow", "Top", "Nowhere"), (1 << 9) | (1 << 31));
  EXPECT_EQ(Physics::DefaultRaycastLayers & (1 << Physics::IgnoreRaycastLayer), 0);

  // No fixture resets the counters here, so the two out-of-range calls, 32 and -1, are measured
  // against a count taken just before them.
  const int errors = Engine::Log::ErrorCount();
  Physics::SetLayerName(32, "Beyond");
  Physics::IgnoreLayerCollision(-1, 3);
  EXPECT_EQ(Engine::Log::ErrorCount(), errors + 2);
  Physics::SetLayerName(9, "");
  Physics::SetLayerName(31, "");
  EXPECT_EQ(Physics::NameToLayer("Arrow"), -1);
}

class LayerMatrix : public PhysicsTest::PhysicsFixture {
 protected:
  void TearDown() override {
    // The test ends with this pair ignored, the ball having moved to layer 11 instead.
    Physics::IgnoreLayerCollision(9, 10, false);
    PhysicsFixture::TearDown();
  }
};

TEST_F(LayerMatrix, IgnoredLayersNeverTouchAndAChangeTakesEffectAtTheNextStep) {
  GameObject& zone = Ball("zone", {0, 0, 0}, Motion::Static, true);
  // The centres are 0.2 apart and the radii add up to 1, so only the matrix can keep this pair out
  // of the journal.
  GameObject& ball = Ball("ball", {0.2f, 0, 0}, Motion::Kinematic);
  zone.SetLayer(9);
  ball.SetLayer(10);
  Physics::IgnoreLayerCollision(9, 10);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9)) << "symmetric";
  Steps(2);
  EXPECT_THAT(j, IsEmpty());

  Physics::IgnoreLayerCollision(10, 9, false);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(ball)", "ball.Enter(zone)"));
  j.clear();

  Physics::IgnoreLayerCollision(9, 10, true);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Exit(ball)", "ball.Exit(zone)"));
  j.clear();

  // Moving an object to a layer the matrix lets through counts as well.
  ball.SetLayer(11);
  Steps(1);
  EXPECT_THAT(j, UnorderedElementsAre("zone.Enter(ball)", "ball.Enter(zone)"));
}

}  // namespace
