// The root provider with the shipped content: a game scene started by itself is sent back to
// the start-up scene with the help article's warning and a vibration; with the containers in
// place the group "LFGame" holds the built systems in list order, the run state is bound into
// the scene container, and every system receives the twelve shared objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Loader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/container/AppContainer.h"
#include "framework/container/SceneContainer.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/Registration.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/GameGroup.h"
#include "game/flow/GameInit.h"
#include "game/flow/PandorelAnalyticsEventDispatcher.h"
#include "game/flow/RootList.h"
#include "game/flow/VesmoriaProvider.h"
#include "tests/game/flow_TestSupport.h"

namespace {

using namespace Modules::QX;
using Engine::Ecs::Systems;
using Engine::Ecs::World;
using Flow::VesmoriaProvider;

// Takes whatever a game system could ask for, to show what reaches the group's systems.
class InjectionProbe final : public Engine::Ecs::ISystem {
 public:
  // Fill looks an object up by the type of the pointer it is given. For the first twelve the
  // pointer itself is checked later; for the last two the result is kept, because the test expects
  // those types not to be offered.
  void Inject(Engine::Ecs::Injector& injector) override {
    injector.Fill(Config);
    injector.Fill(PlayerBonuses);
    injector.Fill(Levels);
    injector.Fill(Upgrades);
    injector.Fill(Ads);
    injector.Fill(Heroes);
    injector.Fill(BonusesAtLevel);
    injector.Fill(Categories);
    injector.Fill(Experience);
    injector.Fill(Assistants);
    injector.Fill(Tutorial);
    injector.Fill(Bosses);
    GotJoystick = injector.Fill(Joystick);
    GotParticles = injector.Fill(Particles);
  }

  Data::GameConfig* Config = nullptr;
  Data::PlayerBonusesConfig* PlayerBonuses = nullptr;
  Data::LevelsConfig* Levels = nullptr;
  Data::PlayerUpgrades* Upgrades = nullptr;
  Data::AdsConfig* Ads = nullptr;
  Data::PlayerHeroesConfig* Heroes = nullptr;
  Data::PlayerBonusesAtLevelConfig* BonusesAtLevel = nullptr;
  Data::UpgradeCategoriesConfig* Categories = nullptr;
  Data::PlayerExperienceConfig* Experience = nullptr;
  Data::PlayerAssistantsConfig* Assistants = nullptr;
  Data::TutorialConfig* Tutorial = nullptr;
  Data::EnemyBossesConfig* Bosses = nullptr;
  Modules::Joystick::JoystickConfig* Joystick = nullptr;
  Hero::PoolParticlesPrefabs* Particles = nullptr;
  // False is also the starting value, so this flag proves something only together with the twelve
  // pointer checks, which show that Inject really ran.
  bool GotJoystick = false;
  bool GotParticles = false;
};

class RootProvider : public FlowTests::FlowServices {
 protected:
  RootProvider() {
    // The game's types are registered before the content is loaded, since the loader has to know
    // them to build the assets. The provider is then borrowed from the loader, which owns it.
    RegisterGameTypes();
    content.LoadAll();
    provider = &content.GetAsset<VesmoriaProvider>("providers/game");
  }
  // Registered scenes are process-wide, so those added by the start-up test would otherwise still
  // be there for later tests.
  ~RootProvider() override { Engine::SceneManager::ClearRegisteredScenes(); }

  template <class T>
  T* Asset(std::string_view path) {
    // Returns the address of the loader's own object, so that tests can check identity and not
    // just equal contents.
    return &content.GetAsset<T>(path);
  }

  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
  VesmoriaProvider* provider = nullptr;
  // Both system lists below refer to this world and must be declared after it. The groups built in
  // the tests are locals, so they are gone before it is.
  World world;
  Systems endFrame{world, "EndFrame"};
  Systems mainSystems{world};
};

TEST_F(RootProvider, AGameSceneStartedByItselfGoesBackToTheStartupScene) {
  // A container left over from elsewhere would send GetSystems down its normal path and make the
  // rest of the test meaningless.
  ASSERT_EQ(Modules::Container::AppContainer::Instance(), nullptr);
  Engine::Runtime runtime;
  Engine::SceneManager::RegisterScene(0, "FlowStartup", [](Engine::Scene&) {});
  Engine::SceneManager::RegisterScene(1, "FlowGame", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene(1);
  // Loading a scene only queues it, so one frame has to pass before FlowGame is active and the
  // provider is called from a running game scene.
  runtime.Frame(1.0f / 60.0f);

  const std::unique_ptr<Systems> group = provider->GetSystems(world, endFrame, mainSystems);
  EXPECT_EQ(group->GetName(), "LFGame");
  // The early exit still returns a named group, only an empty one, so the caller gets an object
  // and not null.
  EXPECT_TRUE(group->GetAllSystems().empty());
  EXPECT_TRUE(endFrame.GetAllSystems().empty()) << "nothing past the container test happens";

  const std::string expected =
      "<color=darkblue>Lanternfold:</color> App container not initialized, resolved via init scene load\n"
      "LOOK AT: https://help.lanternfold.example/articles/ZD-A-149/App-container-not-initialized";
  // Comparing the whole vector also shows that the warning is logged exactly once.
  EXPECT_EQ(warnings, std::vector<std::string>{expected});
  EXPECT_EQ(provider->MissingAppContainerWarning(), expected);
  EXPECT_EQ(callLog.Entries(), (std::vector<nlohmann::json>{{{"api", "vibrate"}}}));

  EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "FlowGame") << "loads take effect next frame";
  runtime.Frame(1.0f / 60.0f);
  // The return goes to the scene registered under index 0, and it needed the extra frame to
  // happen.
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "FlowStartup");
}

TEST_F(RootProvider, BuildsTheGameGroupBindsTheRunStateAndInjectsTheSharedObjects) {
  // Nothing here runs the components' start-up, so Awake is called by hand, and before GetSystems,
  // which otherwise takes the early exit. Both containers are declared before the group and so
  // outlive it.
  auto app = std::make_unique<Modules::Container::AppContainer>();
  app->Awake();
  auto scene = std::make_unique<Modules::Container::SceneContainer>();
  scene->Awake();

  std::unique_ptr<Systems> group = provider->GetSystems(world, endFrame, mainSystems);
  auto* game = dynamic_cast<Flow::GameGroup*>(group.get());
  // A fatal check, since the lines after it dereference the pointer.
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetName(), "LFGame");
  // The expected positions are worked out from the list itself, so adding a row needs no change
  // here. The size check after the loop is what stops a row without a system from being passed
  // over silently.
  std::vector<int> built;
  for (const Flow::RootRow& row : Flow::RootList()) {
    if (row.Factory.Built()) built.push_back(row.Position);
  }
  EXPECT_EQ(built.size(), Flow::RootList().size()) << "every row of the list builds its system";
  EXPECT_EQ(game->Positions(), built) << "the rows, in list order";
  EXPECT_EQ(game->GetAllSystems().size(), built.size());
  // These two numbers are fixed by hand and must follow if the rows are renumbered.
  EXPECT_NE(dynamic_cast<Flow::GameInit*>(game->SystemAt(5)), nullptr);
  EXPECT_NE(dynamic_cast<Flow::PandorelAnalyticsEventDispatcher*>(game->SystemAt(142)), nullptr);
  EXPECT_TRUE(mainSystems.GetAllSystems().empty());
  EXPECT_FALSE(endFrame.GetAllSystems().empty()) << "the one-frame removals go on the caller's end frame";

  ASSERT_NE(game->Upgrades(), nullptr);
  // The scene container and the group must share one object, or code that finds the run state
  // through the scene would see different upgrades from the injected systems.
  EXPECT_EQ(scene->Component<Data::PlayerUpgrades>(), game->Upgrades());
  EXPECT_EQ(game->Upgrades()->BonusLevels.size(), Data::PlayerUpgradeTypeCount);

  // The probe joins before Inject and Init so that it is served along with the built systems.
  InjectionProbe& probe = group->Add<InjectionProbe>();
  Modules::Ecs::TimeService time;  // the bootstrap's, injected above the group
  group->Inject(&time);
  group->Init();
  EXPECT_EQ(probe.Config, Asset<Data::GameConfig>("config/game"));
  EXPECT_EQ(probe.PlayerBonuses, Asset<Data::PlayerBonusesConfig>("config/player_bonuses"));
  EXPECT_EQ(probe.Levels, Asset<Data::LevelsConfig>("config/levels"));
  // Unlike its neighbours, this object is not a content asset: it is the run state made by this
  // build, so it is compared with the group's own.
  EXPECT_EQ(probe.Upgrades, game->Upgrades());
  EXPECT_EQ(probe.Ads, Asset<Data::AdsConfig>("config/ads"));
  EXPECT_EQ(probe.Heroes, Asset<Data::PlayerHeroesConfig>("config/player_heroes"));
  EXPECT_EQ(probe.BonusesAtLevel, Asset<Data::PlayerBonusesAtLevelConfig>("config/player_bonuses_at_level"));
  EXPECT_EQ(probe.Categories, Asset<Data::UpgradeCategoriesConfig>("config/upgrade_categories"));
  EXPECT_EQ(probe.Experience, Asset<Data::PlayerExperienceConfig>("config/player_experience"));
  EXPECT_EQ(probe.Assistants, Asset<Data::PlayerAssistantsConfig>("config/player_assistants"));
  EXPECT_EQ(probe.Tutorial, Asset<Data::TutorialConfig>("config/tutorial"));
  EXPECT_EQ(probe.Bosses, Asset<Data::EnemyBossesConfig>("config/enemy_bosses"));
  EXPECT_FALSE(probe.GotJoystick) << "the joystick configuration goes to constructors only";
  EXPECT_FALSE(probe.GotParticles) << "the particle templates go to a constructor only";

  using Modules::States::NextLevelState;
  using Modules::States::StateEnter;
  // Counts entities that carry both the state and its entry mark. Run has not been called, so Init
  // alone must have created the one found, and a second would mean the game was started twice.
  const int entered = world.Filter<NextLevelState, StateEnter>().End().GetEntitiesCount();
  EXPECT_EQ(entered, 1) << "the group's initialisation started the game";
  EXPECT_TRUE(errors.empty());
}

TEST_F(RootProvider, EachBuildMakesItsOwnRunState) {
  auto app = std::make_unique<Modules::Container::AppContainer>();
  app->Awake();
  auto scene = std::make_unique<Modules::Container::SceneContainer>();
  scene->Awake();

  // The first group stays alive to the end of the test, so its run state still occupies its
  // address and the inequality below cannot fail or pass through reused memory.
  const std::unique_ptr<Systems> first = provider->GetSystems(world, endFrame, mainSystems);
  // Casting to a reference throws on a wrong type, so no null check is needed.
  Data::PlayerUpgrades* firstUpgrades = dynamic_cast<Flow::GameGroup&>(*first).Upgrades();
  // The second build gets its own world and end frame, which keeps its systems and removals apart
  // from the first build's. The scene container is shared on purpose, to see which run state it
  // ends up holding.
  World again;
  Systems againEnd{again, "EndFrame"};
  const std::unique_ptr<Systems> second = provider->GetSystems(again, againEnd, mainSystems);
  Data::PlayerUpgrades* secondUpgrades = dynamic_cast<Flow::GameGroup&>(*second).Upgrades();
  EXPECT_NE(firstUpgrades, secondUpgrades);
  EXPECT_EQ(scene->Component<Data::PlayerUpgrades>(), secondUpgrades) << "the latest build's is bound";
}

}  // namespace
