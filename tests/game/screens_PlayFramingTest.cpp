// What the play camera frames on the shipped level in a portrait window: with the hero walked
// to either end of the walkway, the three lanes' spawn areas stand inside the view and below the
// HUD's top rows, and the hero and the wall under him sit at the bottom of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "framework/viewhub/OrvaneView.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;

constexpr float PortraitAspect = 540.0f / 960.0f;
constexpr int PlayScreen = 1;  // MainLayer

// A finger held down on one point and slid sideways, as a player walks the hero.
class HeldDrag final : public Engine::Input::PointerSource {
 public:
  void Hold(glm::vec2 from, glm::vec2 to) {
    _from = from;
    _to = to;
    _frames = 0;
    _down = true;
  }
  void Release() { _down = false; }
  Engine::Input::PointerSample Sample(int /*frame*/) override {
    if (!_down) return {false, _to};
    const float t = std::min(1.0f, static_cast<float>(_frames++) / 10.0f);
    return {true, _from + (_to - _from) * t};
  }

 private:
  glm::vec2 _from{0.0f};
  glm::vec2 _to{0.0f};
  int _frames = 0;
  bool _down = false;
};

class PlayFraming : public LobbyScreens {
 protected:
  // The level's own waves keep the round going while the hero walks.
  PlayFraming() { _keepWaves = true; }
  void SetUp() override {
    LobbyScreens::SetUp();
    StartInLobby(/*coins=*/0);
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntil([this] { return Shows(MainLayer, PlayScreen); }, 5));
    Session().SetPointerSource(&_drag);
  }

  Engine::Transform* Hero() {
    Engine::Ecs::World& world = World();
    for (const Engine::Ecs::Entity e : world.Filter<Modules::QX::Hero::Player, Modules::ViewHub::OrvaneView>().End())
      return world.GetPool<Modules::ViewHub::OrvaneView>().Get(e).Transform;
    return nullptr;
  }
  static Engine::Transform* Level(const std::string& path) {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (Engine::Transform* found = root->GetTransform().Find(path)) return found;
    return nullptr;
  }

  // Walks the hero with a held drag until he stops at the walkway's end.
  void WalkToTheEnd(float direction) {
    Engine::Transform* joystick = Find(MainLayer, PlayScreen, "Joystick");
    ASSERT_NE(joystick, nullptr);
    const glm::vec2 centre = joystick->GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetWorldRect().Center();
    _drag.Hold(centre, centre + glm::vec2{direction * 200.0f, 0.0f});
    float last = Hero()->GetPosition().x;
    int still = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          const float x = Hero()->GetPosition().x;
          still = std::abs(x - last) < 1e-4f ? still + 1 : 0;
          last = x;
          return still > 30;
        },
        20 * 60));
    _drag.Release();
    Step(2);
  }

  // Where a world point lands on a portrait screen through the live camera (x and y in -1..1
  // when on screen), and whether it is in front of the camera.
  static glm::vec3 OnScreen(const Engine::Render::CameraPose& pose, glm::vec3 point) {
    const glm::vec4 clip =
        Engine::Render::ProjectionMatrix(pose, PortraitAspect) * Engine::Render::ViewMatrix(pose) * glm::vec4{point, 1.0f};
    return {clip.x / clip.w, clip.y / clip.w, clip.w};
  }
  static std::array<glm::vec3, 8> Corners(const Engine::Transform& box) {
    const auto* collider = box.GetGameObject().GetComponent<Engine::BoxCollider>();
    const glm::vec3 centre = box.GetPosition() + (collider != nullptr ? collider->GetCenter() : glm::vec3{0.0f});
    const glm::vec3 half = (collider != nullptr ? collider->GetSize() : glm::vec3{0.0f}) * 0.5f;
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i)
      corners[static_cast<std::size_t>(i)] =
          centre + glm::vec3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
    return corners;
  }

  void ExpectFramed(const char* end) {
    SCOPED_TRACE(end);
    const Engine::Render::VirtualCamera* live = Engine::Render::CameraBrain::LiveCamera();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetGameObject()->GetName(), "PlayCamera");
    const Engine::Render::CameraPose pose = Engine::Render::PoseOf(*live);

    // The HUD's top rows (coins, level, waves, experience) cover the screen above this line.
    constexpr float BelowTheHud = 0.58f;
    for (const char* lane : {"Left", "Center", "Right"}) {
      Engine::Transform* box = Level("Field/SpawnBoxes/" + std::string(lane));
      ASSERT_NE(box, nullptr) << lane;
      for (const glm::vec3& corner : Corners(*box)) {
        const glm::vec3 at = OnScreen(pose, corner);
        EXPECT_GT(at.z, 0.0f) << lane;
        EXPECT_LE(std::abs(at.x), 0.95f) << lane << " spawn corner " << corner.x << "," << corner.z;
        EXPECT_LE(at.y, BelowTheHud) << lane << " spawn corner " << corner.x << "," << corner.z;
        EXPECT_GE(at.y, 0.0f) << lane << ": the spawns stand in the upper half";
      }
    }

    // The hero from feet to head, and the wall's top under him, in the bottom fifth or so.
    const glm::vec3 feet = Hero()->GetPosition();
    for (const glm::vec3 point : {feet, feet + glm::vec3{0.0f, 2.0f, 0.0f}}) {
      const glm::vec3 at = OnScreen(pose, point);
      EXPECT_LE(std::abs(at.x), 0.1f) << "the camera keeps to the hero's side";
      EXPECT_LT(at.y, -0.55f) << "at the bottom";
      EXPECT_GT(at.y, -0.9f) << "but on screen, above the buttons' row";
    }
    const glm::vec3 head = OnScreen(pose, feet + glm::vec3{0.0f, 2.0f, 0.0f});
    EXPECT_GT(head.y, OnScreen(pose, feet).y) << "seen standing, not from straight above";
    for (const float side : {-1.5f, 1.5f}) {
      const glm::vec3 wallTop = OnScreen(pose, {feet.x + side, feet.y - 0.5f, 0.0f});
      EXPECT_LT(wallTop.y, -0.55f);
      EXPECT_GT(wallTop.y, -1.0f);
    }
  }

  HeldDrag _drag;
};

TEST_F(PlayFraming, AllThreeLanesFromEitherEndOfTheWalkway) {
  Engine::Transform* walkway = Level("Field/Surface/Walkway");
  ASSERT_NE(walkway, nullptr);
  for (const float direction : {1.0f, -1.0f}) {
    WalkToTheEnd(direction);
    const float x = Hero()->GetPosition().x;
    EXPECT_GT(std::abs(x - walkway->GetPosition().x), 10.0f) << "the hero walked to an end, at x " << x;
    ExpectFramed((std::string(direction > 0 ? "one end" : "the other end") + " at x " + std::to_string(x)).c_str());
  }
}

}  // namespace
