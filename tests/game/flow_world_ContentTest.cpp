// The shipped level and lobby: the level template spawns the level entity (spawn boxes, three
// wall variants, the walkway that follows the wall level, a built surface) and both per-world
// sets with the load request; and in a whole session the lobby stands with the previews in and
// the scenery away, the arrows select worlds and lock the start button of a world not reached,
// and play brings the scenery in under the play camera following "Camera Follow", framed so that
// the three lanes show from their spawn to the wall with the hero and the wall at the bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/Loader.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "framework/viewhub/ViewElement.h"
#include "game/Registration.h"
#include "game/enemies/Components.h"
#include "game/flow/CameraInit.h"
#include "game/flow/LocalPositionDependOnWall.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/flow/UpdateOnLoad.h"
#include "game/flow/Wall.h"
#include "game/hero/Components.h"
#include "tests/game/flow_round_Support.h"
#include "tests/game/flow_world_Fixture.h"

namespace WorldTests {
namespace {

using namespace Modules::QX::Flow;

class ShippedLevel : public WorldFixture {
 protected:
  ShippedLevel() {
    Modules::QX::RegisterGameTypes();
    content.LoadAll();
    Build([](Engine::Ecs::Systems&) {});
  }
  ~ShippedLevel() override {
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Templates::Clear();
  }
  // A copy of the level in the scene, spawned as the level loader spawns it.
  Engine::GameObject& Spawn(const std::function<void(Engine::GameObject&)>& beforeSpawn = {}) {
    const Engine::GameObject* level = Engine::Templates::Find("levels/level");
    EXPECT_NE(level, nullptr);
    Engine::GameObject& copy = Engine::Instantiate(*level);
    if (beforeSpawn) beforeSpawn(copy);
    std::vector<Modules::ViewHub::ViewElement*> elements;
    copy.GetComponentsInChildren(elements);
    for (Modules::ViewHub::ViewElement* element : elements) element->Spawn(world.NewEntity(), world);
    return copy;
  }
  template <class T>
  T& Only() {
    const auto& filter = world.Filter<T>().End();
    EXPECT_EQ(filter.GetEntitiesCount(), 1);
    return world.GetPool<T>().Get(filter.At(0));
  }

  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
};

TEST_F(ShippedLevel, SpawnsTheLevelEntityWithItsLanesWallsAndSurface) {
  Spawn();
  const auto& boxes = Only<Modules::QX::Enemies::SpawnBox>();
  EXPECT_NE(boxes.Left.Get(), nullptr);
  EXPECT_NE(boxes.Center.Get(), nullptr);
  EXPECT_NE(boxes.Right.Get(), nullptr);
  const Level& level = Only<Level>();
  ASSERT_EQ(level.Walls.size(), 3u);
  EXPECT_TRUE(level.Walls[0]->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(level.Walls[1]->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(level.Walls[2]->GetGameObject()->IsActiveSelf());
  for (const auto& wall : level.Walls) {
    EXPECT_EQ(wall->GetLadderPlaces().size(), 5u);
    EXPECT_EQ(wall->GetBarrels().size(), 3u);
  }
  EXPECT_GT(level.Walls[2]->GetClimbEndPosition().y, level.Walls[0]->GetClimbEndPosition().y);
  ASSERT_NE(level.Surface.Get(), nullptr);
  EXPECT_TRUE(level.Surface->HasData()) << "built at once";

  // The walkway rises with the wall: a rebuild puts the surface higher.
  Engine::Nav::NavMeshHit low;
  ASSERT_TRUE(level.Surface->SamplePosition({0.0f, 4.0f, 0.0f}, 1.0f, low));
  for (const auto& item : level.OnWalls) item->UpdatePosition(3);
  level.Surface->BuildNavMesh();
  Engine::Nav::NavMeshHit high;
  ASSERT_TRUE(level.Surface->SamplePosition({0.0f, 5.0f, 0.0f}, 1.0f, high));
  EXPECT_NEAR(high.Position.y - low.Position.y, 1.0f, 0.15f);

  EXPECT_FALSE(world.GetPool<Components::UpdateOnLoad>().Get(world.Filter<Components::UpdateOnLoad>().End().At(0))
                   .UpdateOnLoads.empty())
      << "the turning scenery resets when the level restarts";
}

TEST_F(ShippedLevel, AWallVariantOutOfTheTemplateStillSpawnsAndSoDoesALaneWithoutItsBox) {
  Spawn([](Engine::GameObject& copy) {
    Engine::Transform* center = copy.GetTransform().Find("Field/SpawnBoxes/Center");
    ASSERT_NE(center, nullptr);
    center->GetGameObject().RemoveComponent(center->GetGameObject().GetComponent<Engine::BoxCollider>());
  });
  EXPECT_EQ(Only<Modules::QX::Enemies::SpawnBox>().Center.Get(), nullptr);
  EXPECT_NE(Only<Modules::QX::Enemies::SpawnBox>().Left.Get(), nullptr);
  EXPECT_EQ(Count<Level>(), 1);
}

TEST_F(ShippedLevel, HandsBothWorldSetsToTheirEntitiesAndAsksForTheLobbyToFollow) {
  Spawn();
  const LevelVisuals& visuals = Only<LevelVisuals>();
  const LevelsPreview& previews = Only<LevelsPreview>();
  for (const WorldType each : kWorlds) {
    ASSERT_NE(visuals.Visuals.at(each).Get(), nullptr);
    ASSERT_NE(previews.Pieces.at(each).Get(), nullptr);
    EXPECT_EQ(visuals.Visuals.at(each)->IsActiveSelf(), each == WorldType::Prairies);
  }
  EXPECT_EQ(previews.ActiveWorld, WorldType::Prairies);
  EXPECT_EQ(visuals.Visuals.at(WorldType::Prairies)->GetTransform().GetParent()->GetGameObject().GetName(), "Scenery");
  const ChangeWorldSignal& load = Only<ChangeWorldSignal>();
  EXPECT_TRUE(load.IsLoad);
  EXPECT_EQ(static_cast<int>(load.Direction), 0);
}

// --- The lobby in a whole session on the shipped content ---

class Lobby : public RoundTests::RoundScenario {
 protected:
  static constexpr int PanelLayer = 2;
  static constexpr int PanelScreen = 0;

  // The session leaves its content's templates in the process-wide store; the level's surface
  // must not outlive the navigation it registered with.
  void TearDown() override {
    RoundScenario::TearDown();
    Engine::Templates::Clear();
  }

  // A later start at level 2 of Prairies: the lobby opens.
  void StartInTheLobby() {
    PrepareProgress(static_cast<int>(WorldType::Prairies), 2);
    Engine::Prefs::PlayerPrefs::SetInt(OnNextLevelEnter::SAVE_KEY, 1);
    Start();
    ASSERT_TRUE(RunUntilLobby());
    Step();
  }
  Engine::GameObject* Named(Engine::GameObject& root, const std::string& name) {
    std::vector<Engine::Transform*> pending = {&root.GetTransform()};
    while (!pending.empty()) {
      Engine::Transform* t = pending.back();
      pending.pop_back();
      if (t->GetGameObject().GetName() == name) return &t->GetGameObject();
      for (Engine::Transform* child : t->GetChildren()) pending.push_back(child);
    }
    return nullptr;
  }
  Engine::UI::Button* StartButton() {
    Modules::UICore::ECSUIScreen* panel = Screen(PanelLayer, PanelScreen);
    if (panel == nullptr) return nullptr;
    Engine::GameObject* object = Named(*panel->GetGameObject(), "StartButton");
    return object != nullptr ? object->GetComponent<Engine::UI::Button>() : nullptr;
  }
  template <class T>
  Engine::Transform* ViewOf() {
    Engine::Ecs::World& world = World();
    const auto& filter = world.Filter<T, Modules::ViewHub::OrvaneView>().End();
    return filter.GetEntitiesCount() == 1 ? world.GetPool<Modules::ViewHub::OrvaneView>().Get(filter.At(0)).Transform
                                          : nullptr;
  }
};

TEST_F(Lobby, TheArrowsSelectWorldsAndLockTheStartOfAWorldNotReached) {
  StartInTheLobby();
  ASSERT_TRUE(Shows(PanelLayer, PanelScreen));
  Engine::Transform* scenery = ViewOf<LevelVisuals>();
  Engine::Transform* previews = ViewOf<LevelsPreview>();
  ASSERT_NE(scenery, nullptr);
  ASSERT_NE(previews, nullptr);
  EXPECT_GT(scenery->GetPosition().x, 250.0f) << "the scenery is away in the lobby";
  EXPECT_NEAR(previews->GetPosition().y, 0.6f, 1e-4f);
  ASSERT_NE(StartButton(), nullptr);
  EXPECT_TRUE(StartButton()->IsEnabled());

  ASSERT_TRUE(Press(PanelLayer, PanelScreen, "RightArrow"));
  Step();
  EXPECT_EQ(ProgressionInfo::CurrentWorld, static_cast<int>(WorldType::Snow));
  EXPECT_FALSE(StartButton()->IsEnabled()) << "Snow was never reached";
  EXPECT_EQ(Engine::Prefs::PlayerPrefs::GetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC), static_cast<int>(WorldType::Snow));

  ASSERT_TRUE(Press(PanelLayer, PanelScreen, "LeftArrow"));
  ASSERT_TRUE(Press(PanelLayer, PanelScreen, "LeftArrow"));
  Step();
  EXPECT_EQ(ProgressionInfo::CurrentWorld, static_cast<int>(WorldType::Prairies)) << "two clicks in a frame, one step";
  Step(40);
  EXPECT_TRUE(StartButton()->IsEnabled());
  EXPECT_TRUE(StartButton()->IsInteractable()) << "the preview has finished sliding";
}

TEST_F(Lobby, PlayBringsTheSceneryInUnderThePlayCamera) {
  StartInTheLobby();
  ASSERT_TRUE(Press(PanelLayer, PanelScreen, "StartButton"));
  ASSERT_TRUE(RunUntilPlay(5));
  Step(2);
  Engine::Transform* scenery = ViewOf<LevelVisuals>();
  ASSERT_NE(scenery, nullptr);
  EXPECT_LT(scenery->GetPosition().x, 1.0f);
  EXPECT_GT(ViewOf<LevelsPreview>()->GetPosition().x, 250.0f);

  Engine::Render::VirtualCamera* live = Engine::Render::CameraBrain::LiveCamera();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->GetGameObject()->GetName(), "PlayCamera");
  ASSERT_NE(live->GetFollow(), nullptr);
  EXPECT_EQ(live->GetFollow()->GetGameObject().GetName(), CameraInit::FollowObjectName);
}

// Through the shipped play camera on a portrait phone screen: every corner of the three spawn
// boxes and the ladder places at both ends of the wall are on screen, the spawns in the top third,
// and the hero and the wall's top in the lower fifth, with the ground behind the wall below the
// screen's edge.
TEST_F(Lobby, ThePlayCameraShowsEveryLaneFromItsSpawnToTheWall) {
  StartInTheLobby();
  ASSERT_TRUE(Press(PanelLayer, PanelScreen, "StartButton"));
  ASSERT_TRUE(RunUntilPlay(5));
  Step(2);
  const Engine::Render::VirtualCamera* live = Engine::Render::CameraBrain::LiveCamera();
  ASSERT_NE(live, nullptr);
  ASSERT_EQ(live->GetGameObject()->GetName(), "PlayCamera");
  const Engine::Render::CameraPose pose = Engine::Render::PoseOf(*live);
  const glm::mat4 viewProjection =
      Engine::Render::ProjectionMatrix(pose, 540.0f / 960.0f) * Engine::Render::ViewMatrix(pose);
  // Screen height from the top, 0..1, and the horizontal place in -1..1.
  struct Seen {
    float X, FromTop;
    bool InFront;
  };
  const auto see = [&](glm::vec3 point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    return Seen{clip.x / clip.w, 0.5f - 0.5f * clip.y / clip.w, clip.w > 0.0f};
  };
  const auto onScreen = [](const Seen& seen) {
    return seen.InFront && std::abs(seen.X) <= 1.0f && seen.FromTop >= 0.0f && seen.FromTop <= 1.0f;
  };

  Engine::Ecs::World& world = World();
  const auto& boxes = world.Filter<Modules::QX::Enemies::SpawnBox>().End();
  ASSERT_EQ(boxes.GetEntitiesCount(), 1);
  const auto& spawn = world.GetPool<Modules::QX::Enemies::SpawnBox>().Get(boxes.At(0));
  for (const Engine::BoxCollider* box : {spawn.Left.Get(), spawn.Center.Get(), spawn.Right.Get()}) {
    ASSERT_NE(box, nullptr);
    const Engine::Transform& at = *box->GetTransform();
    const glm::vec3 half = box->GetSize() * 0.5f;
    for (const float x : {-half.x, half.x})
      for (const float y : {-half.y, half.y})
        for (const float z : {-half.z, half.z}) {
          const Seen seen = see(at.TransformPoint(box->GetCenter() + glm::vec3{x, y, z}));
          EXPECT_TRUE(onScreen(seen)) << at.GetGameObject().GetName() << " corner " << x << "," << y << "," << z;
          // The top third rather than higher: the view is wide enough for the far lane's spawn
          // when the hero stands at an end of the walkway, which leaves less height to the field.
          EXPECT_LT(seen.FromTop, 1.0f / 3.0f) << "a spawn stands in the top third";
        }
  }

  const auto& levels = world.Filter<Level>().End();
  ASSERT_EQ(levels.GetEntitiesCount(), 1);
  const Wall* wall = world.GetPool<Level>().Get(levels.At(0)).Walls.at(0).Get();
  ASSERT_NE(wall, nullptr);
  for (const auto& place : wall->GetLadderPlaces()) {
    ASSERT_NE(place.Get(), nullptr);
    const glm::vec3 at = place->GetTransform().GetPosition();
    const Seen seen = see(at);
    EXPECT_TRUE(onScreen(seen)) << "ladder place at x " << at.x;
    EXPECT_GT(seen.FromTop, 0.6f) << "the wall's foot is in the lower part";
  }
  const glm::vec3 wallTop = wall->GetClimbEndPosition();
  EXPECT_GT(see(wallTop).FromTop, 0.8f);
  EXPECT_TRUE(onScreen(see(wallTop)));
  EXPECT_FALSE(onScreen(see(wallTop + glm::vec3{0.0f, -wallTop.y, 3.0f}))) << "the ground behind the wall";

  Engine::Transform* hero = ViewOf<Modules::QX::Hero::Player>();
  ASSERT_NE(hero, nullptr);
  const Seen feet = see(hero->GetPosition());
  const Seen head = see(hero->GetPosition() + glm::vec3{0.0f, 2.0f, 0.0f});
  EXPECT_TRUE(onScreen(feet) && onScreen(head));
  EXPECT_GT(feet.FromTop, 0.8f) << "the hero stands at the bottom";
  EXPECT_LT(feet.FromTop - head.FromTop, 0.1f) << "and small beside the field";
}

}  // namespace
}  // namespace WorldTests
