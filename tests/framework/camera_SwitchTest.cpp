// Virtual-camera switching: camera entities from the bindings, requests applied in order with
// one camera id enabled and the rest disabled, and which camera the brain takes as live.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/render/VirtualCamera.h"
#include "framework/camera/CameraBindings.h"
#include "framework/camera/CameraUtilsProvider.h"
#include "framework/camera/Components.h"
#include "tests/framework/ecs_Scenario.h"
#include "tests/framework/ecs_TestSystems.h"

namespace {

using Engine::Ecs::Systems;
using Engine::Ecs::World;
using Engine::Render::CameraBrain;
using Engine::Render::VirtualCamera;
using Modules::CameraUtils::SwitchCameraSignal;

// An empty component whose only use is to give an entity something besides the signal.
struct Keep {};

// Cameras bound as 0, 1, 1 and 2, the "CameraUtils" group between two steps that can post
// requests, all run by hand.
class CameraSwitching : public ::testing::Test {
 protected:
  // The order matters: the bindings are complete before the provider builds its group, and the
  // systems run in the order they are added. A request from the first step is therefore applied in
  // the same run, one from the last step in the next.
  CameraSwitching() {
    auto& bindings = scenario.CreateObject("CameraBindings").AddComponent<Modules::CameraUtils::CameraBindings>();
    // Index and id differ from the third camera on: cameras[1] and cameras[2] share id 1, and id 2
    // is cameras[3].
    for (const int id : {0, 1, 1, 2}) {
      cameras.push_back(&scenario.CreateObject("Camera").AddComponent<VirtualCamera>());
      bindings.Cameras.push_back({id, cameras.back()});
    }
    auto& provider = scenario.CreateObject("CameraUtils").AddComponent<Modules::CameraUtils::CameraUtilsProvider>();
    provider.SetCameraBindings(&bindings);

    root.Add<FrameworkTests::StepSystem>([this](World& w) { Post(w, before); });
    // endFrame is handed over but never run by this fixture, so whatever the tests see after
    // root.Run() was done within root.
    root.Add(provider.GetSystems(world, endFrame, root));
    root.Add<FrameworkTests::StepSystem>([this](World& w) { Post(w, after); });
    root.Init();
  }
  // The body of a destructor runs before the members are destroyed, so the systems shut down while
  // the world and the scene objects still exist.
  ~CameraSwitching() override { root.Destroy(); }

  // Each request gets an entity of its own, in list order. The list is emptied afterwards, so a
  // second run does not post the same requests again.
  void Post(World& w, std::vector<SwitchCameraSignal>& requests) {
    for (const SwitchCameraSignal& request : requests) w.GetPool<SwitchCameraSignal>().Add(w.NewEntity()) = request;
    requests.clear();
  }

  // One flag per camera in index order, not by id.
  std::vector<bool> Enabled() const {
    std::vector<bool> enabled;
    for (const VirtualCamera* camera : cameras) enabled.push_back(camera->IsEnabled());
    return enabled;
  }

  FrameworkTests::Scenario scenario;
  // Declared before the two system groups that refer to it, so it is destroyed after them.
  World world;
  Systems root{world};
  Systems endFrame{world, "EndFrame"};
  std::vector<VirtualCamera*> cameras;
  std::vector<SwitchCameraSignal> before, after;
};

TEST_F(CameraSwitching, EachBindingBecomesACameraEntityInOrder) {
  const auto& entities = world.Filter<Modules::CameraUtils::VirtualCamera>().End();
  ASSERT_EQ(entities.GetEntitiesCount(), 4);
  const std::vector<int> ids = {0, 1, 1, 2};
  for (int i = 0; i < 4; ++i) {
    // The filter is read by position, so this checks the order in which the entities were made as
    // well as their contents.
    const auto& camera = world.GetPool<Modules::CameraUtils::VirtualCamera>().Get(entities.At(i));
    EXPECT_EQ(camera.id, ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(camera.Camera.Get(), cameras[static_cast<std::size_t>(i)]);
  }
}

TEST_F(CameraSwitching, ARequestEnablesItsCamerasPointsThemAndDisablesTheRest) {
  Engine::GameObject& hero = scenario.CreateObject("Hero");
  Engine::GameObject& target = scenario.CreateObject("Target");
  // The first field is the look-at target and the second the one to follow, as the checks below
  // show.
  before.push_back({&target.GetTransform(), &hero.GetTransform(), 1});
  root.Run();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true, false})) << "bindings that share an id switch together";
  for (const int i : {1, 2}) {
    EXPECT_EQ(cameras[static_cast<std::size_t>(i)]->GetFollow(), &hero.GetTransform());
    EXPECT_EQ(cameras[static_cast<std::size_t>(i)]->GetLookAt(), &target.GetTransform());
  }
  EXPECT_EQ(world.GetPool<SwitchCameraSignal>().Count(), 0);
  std::vector<Engine::Ecs::Entity> live;
  // Four is the number of camera entities alone.
  EXPECT_EQ(world.GetAllEntities(live), 4) << "the request's entity went with its signal";

  // A request on an entity that carries more keeps the entity; no targets clears them.
  const auto carrier = world.NewEntity();
  world.GetPool<Keep>().Add(carrier);
  // Only the id is set; both targets keep their default of none. Id 2 selects cameras[3].
  world.GetPool<SwitchCameraSignal>().Add(carrier).CameraId = 2;
  root.Run();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(cameras[3]->GetFollow(), nullptr);
  EXPECT_TRUE(world.IsEntityAlive(carrier));
  EXPECT_FALSE(world.GetPool<SwitchCameraSignal>().Has(carrier));
}

TEST_F(CameraSwitching, RequestsApplyInOrderAndAnUnknownIdDisablesAll) {
  // Both requests are handled in one run: id 2 first enables cameras[3], then id 0 enables
  // cameras[0] and turns the others off.
  before = {{nullptr, nullptr, 2}, {nullptr, nullptr, 0}};
  root.Run();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false})) << "the later request wins";

  // No binding has id 7, so every camera counts as one of the rest.
  before = {{nullptr, nullptr, 7}};
  root.Run();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(CameraSwitching, ARequestMadeAfterTheGroupWaitsForTheNextRun) {
  // In the first run the group applies id 0 before the last step posts id 2, which leaves one
  // signal waiting. The second run posts nothing new and applies it.
  before = {{nullptr, nullptr, 0}};
  after = {{nullptr, nullptr, 2}};
  root.Run();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(world.GetPool<SwitchCameraSignal>().Count(), 1);
  root.Run();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(CameraSwitching, TheLiveCameraIsTheEnabledOneOfHighestPriorityEnabledLast) {
  before = {{nullptr, nullptr, 1}};  // cameras 1 and 2, equal priority: the later enabled
  root.Run();
  EXPECT_EQ(CameraBrain::LiveCamera(), cameras[2]);
  // Off and on again makes cameras[1] the last one enabled while its priority stays equal to that
  // of cameras[2].
  cameras[1]->SetEnabled(false);
  cameras[1]->SetEnabled(true);
  EXPECT_EQ(CameraBrain::LiveCamera(), cameras[1]) << "enabled again, it is the latest";

  // Priorities are set relative to cameras[1], so the test does not depend on the default value.
  // Here cameras[3] is enabled last but ranks one lower.
  cameras[3]->SetPriority(cameras[1]->GetPriority() - 1);
  cameras[3]->SetEnabled(true);
  EXPECT_EQ(CameraBrain::LiveCamera(), cameras[1]) << "a lower priority never takes over";
  // The change of priority alone is enough; the camera is not enabled again.
  cameras[3]->SetPriority(cameras[1]->GetPriority() + 1);
  EXPECT_EQ(CameraBrain::LiveCamera(), cameras[3]);

  // The camera component itself stays enabled; only its object is switched off.
  cameras[3]->GetGameObject()->SetActive(false);
  EXPECT_EQ(CameraBrain::LiveCamera(), cameras[1]) << "a camera on an inactive object is not live";
  // An unknown id disables all four cameras, which leaves the brain with none to choose.
  before = {{nullptr, nullptr, 9}};
  root.Run();
  EXPECT_EQ(CameraBrain::LiveCamera(), nullptr);
}

TEST_F(CameraSwitching, ATargetThatIsDestroyedReadsAsNone) {
  Engine::GameObject& hero = scenario.CreateObject("Hero");
  before = {{nullptr, &hero.GetTransform(), 0}};
  root.Run();
  ASSERT_EQ(cameras[0]->GetFollow(), &hero.GetTransform());
  // No new request is posted after this, so the null read below comes from how the camera holds
  // its target.
  Engine::Destroy(&hero);
  scenario.Frame();
  EXPECT_EQ(cameras[0]->GetFollow(), nullptr);
}

}  // namespace
