// The camera the renderer looks through: poses from follow and look-at targets, the blend to a
// newly live camera, the fallback, and the projection's handedness.
#include <gtest/gtest.h>

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"

namespace {

using Engine::GameObject;
using Engine::Render::CameraPose;
using Engine::Render::CameraRig;
using Engine::Render::VirtualCamera;

// Checks how a camera's pose is worked out, how the rig passes from one camera to the next, and
// which way the projection turns the world. The fixture gives each of its tests a fresh runtime,
// and its helpers put objects into the active scene. Poses are read straight from a camera, while
// the rig is driven by the time steps handed to it. The projection test needs no scene and works
// from a bare pose.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime = std::make_unique<Engine::Runtime>(); }
  void TearDown() override { runtime.reset(); }

  GameObject& Object(const char* name, glm::vec3 position) {
    GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  VirtualCamera& Camera(const char* name, glm::vec3 position, bool enabled = true) {
    auto& camera = Object(name, position).AddComponent<VirtualCamera>();
    camera.SetEnabled(enabled);
    return camera;
  }
  static glm::vec3 Forward(const CameraPose& pose) { return pose.Rotation * glm::vec3{0, 0, 1}; }

  std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(CameraTest, StandsAtTheFollowTargetAndLooksAtTheLookAtTarget) {
  VirtualCamera& camera = Camera("Camera", {1, 2, 3});
  // A quarter turn about Y carries the forward axis +Z onto +X.
  camera.GetTransform()->SetRotation(Engine::Math::Euler({0, 90, 0}));
  CameraPose pose = Engine::Render::PoseOf(camera);
  EXPECT_EQ(pose.Position, glm::vec3(1, 2, 3));
  EXPECT_NEAR(glm::distance(Forward(pose), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);

  GameObject& hero = Object("Hero", {10, 0, 0});
  GameObject& wall = Object("Wall", {10, 0, 20});
  camera.SetFollow(&hero.GetTransform());
  camera.SetFollowOffset({0, 5, -10});
  camera.SetLookAt(&wall.GetTransform());
  camera.SetFieldOfView(40.0f);
  pose = Engine::Render::PoseOf(camera);
  // Hero's (10, 0, 0) plus the offset gives the position, and Wall's (10, 0, 20) minus that gives
  // the direction (0, -5, 30). The camera's own place and turn no longer count.
  EXPECT_EQ(pose.Position, glm::vec3(10, 5, -10));
  EXPECT_NEAR(glm::distance(Forward(pose), glm::normalize(glm::vec3(0, -5, 30))), 0.0f, 1e-5f);
  EXPECT_EQ(pose.FieldOfView, 40.0f);

  // A target that is gone no longer steers.
  Engine::DestroyImmediate(&hero);
  // Following left the camera's own transform alone, so its first position is still there to fall
  // back on.
  EXPECT_EQ(Engine::Render::PoseOf(camera).Position, glm::vec3(1, 2, 3));
}

TEST_F(CameraTest, CutsToTheFirstCameraAndBlendsToTheNextOne) {
  CameraRig rig;
  const CameraPose fallback = rig.Update(0.1f);
  EXPECT_EQ(fallback.Position, Engine::Render::FallbackPose().Position);

  VirtualCamera& play = Camera("Play", {0, 10, -10});
  EXPECT_EQ(rig.Update(0.1f).Position, glm::vec3(0, 10, -10));  // from no camera: a cut
  EXPECT_FALSE(rig.IsBlending());

  VirtualCamera& lobby = Camera("Lobby", {20, 10, -10});
  lobby.SetPriority(play.GetPriority() + 1);
  // Four steps make up a whole blend. Over x from 0 to 20, the second step lands on 10 and the
  // fourth on the target exactly.
  const float step = CameraRig::BlendSeconds / 4.0f;
  const float first = rig.Update(step).Position.x;
  EXPECT_TRUE(rig.IsBlending());
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 10.0f);
  const float second = rig.Update(step).Position.x;
  EXPECT_NEAR(second, 10.0f, 1e-3f);  // eased: half way at half the time
  rig.Update(step);
  EXPECT_EQ(rig.Update(step).Position, glm::vec3(20, 10, -10));
  EXPECT_FALSE(rig.IsBlending());

  // Back to the first camera, and away to none: the latter cuts to the fallback.
  lobby.SetEnabled(false);
  EXPECT_LT(rig.Update(step).Position.x, 20.0f);
  EXPECT_TRUE(rig.IsBlending());
  play.SetEnabled(false);
  // A step of zero seconds shows that this is a cut: a blend would not have moved yet. It also
  // ends the blend begun just above.
  EXPECT_EQ(rig.Update(0.0f).Position, fallback.Position);
}

TEST(CameraProjection, RightOnScreenIsRightInTheWorld) {
  CameraPose pose;
  pose.Position = {0, 0, -10};
  const glm::mat4 viewProjection = Engine::Render::ProjectionMatrix(pose, 1.0f) * Engine::Render::ViewMatrix(pose);
  const auto ndc = [&](glm::vec3 point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    return glm::vec3(clip) / clip.w;
  };
  const glm::vec3 ahead = ndc({0, 0, 0});
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
  EXPECT_GT(ahead.z, -1.0f);
  EXPECT_LT(ahead.z, 1.0f);
  // The camera looks along +Z, so a view built with the opposite handedness would put this point
  // on the left.
  EXPECT_GT(ndc({1, 0, 0}).x, 0.0f);  // +X is right
  EXPECT_GT(ndc({0, 1, 0}).y, 0.0f);  // +Y is up
  EXPECT_LT(ndc({0, 0, 0}).z, ndc({0, 0, 10}).z);  // farther is deeper
  // Ten units behind the camera. The sign of w is checked before any divide, since dividing by a
  // negative w would mirror the point to the front.
  const glm::vec4 behind = viewProjection * glm::vec4(0, 0, -20, 1);
  EXPECT_LT(behind.w, 0.0f);
}

}  // namespace
