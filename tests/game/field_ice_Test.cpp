// Ice puddles: at each start of play the last round's puddles are cleared and the level's number
// of them is laid on distinct free places of the spawner (never more than it has); an ordinary
// enemy that steps on a puddle slides (OnIceTag, the slipping look, more speed) until it steps off
// any puddle, while bosses and mini-bosses keep their footing and their speed. The shipped
// puddle template is used, with a walker of the tests' own whose animator has the slipping bool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/levelspawner/Components.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/battlefield/IcePuddleSpawner.h"
#include "game/battlefield/IcePuddleTemplate.h"
#include "game/enemies/MoveHelpers.h"

namespace IceTests {
namespace {

namespace fs = std::filesystem;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace States = Modules::States;
using Engine::Ecs::Entity;
using Modules::PlayerLevel::ProgressionInfo;
using Modules::ViewHub::OrvaneView;

// A walker of the tests' own: an animator with the slipping bool, driven by the enemy looks.
constexpr const char* WalkerController = R"({"kind": "asset", "type": "Engine.AnimatorController", "fields": {
  "Parameters": [{"Name": "isSlipping", "Type": "Bool"}],
  "Layers": [{"States": [{"Name": "Run", "Length": 1, "Loop": true}]}]}})";
constexpr const char* WalkerTemplate = R"({"kind": "template", "root": {"name": "Walker", "tag": "Enemy",
  "components": [
    {"type": "Engine.Animator", "fields": {"Controller": {"asset": "anim/walker"}}},
    {"type": "Modules.QX.Enemies.EnemyAnimations",
     "fields": {"_animator": {"object": "Walker", "component": "Engine.Animator"}}},
    {"type": "Engine.Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
    {"type": "Engine.BoxCollider", "fields": {"size": [0.6, 1.8, 0.6], "center": [0, 0.9, 0]}}]}})";

class IceField : public ::testing::Test {
 protected:
  static constexpr int Places = 5;

  static void SetUpTestSuite() {
    Engine::Log::SetConsoleEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "lf-ice-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    fs::create_directories(_root / "templates");
    fs::create_directories(_root / "anim");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/templates/ice_puddle.json", _root / "templates/ice_puddle.json");
    std::ofstream(_root / "anim/walker.json") << WalkerController;
    std::ofstream(_root / "templates/walker.json") << WalkerTemplate;
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(_root);
    _content->LoadAll();
  }
  static void TearDownTestSuite() {
    _content.reset();
    Engine::Templates::Clear();
    fs::remove_all(_root);
    Engine::Log::SetConsoleEnabled(true);
  }

  IceField() {
    _savedWorld = ProgressionInfo::CurrentWorld;
    _savedWaves = ProgressionInfo::WorldsWaves;
    ProgressionInfo::NextWorldEachLevel = 15;
    ProgressionInfo::CurrentWorld = static_cast<int>(Data::WorldType::Snow);
    ProgressionInfo::WorldsWaves = ProgressionInfo::InitializeDefaultWorldsArray(ProgressionInfo::WorldsArrayLength);
    ProgressionInfo::UpdateWorldData(static_cast<int>(Data::WorldType::Snow), 1);

    Engine::GameObject* puddle = Engine::Templates::Find("templates/ice_puddle");
    config.IcePuddlePrefab = puddle != nullptr ? puddle->GetComponent<Enemies::IcePuddleTemplate>() : nullptr;
    config.AddSpeedOnIcePuddle = 2.0f;
    levels.Configs[Data::WorldType::Snow].Configs.resize(1);

    group.Add<Enemies::Systems::IcePuddleSpawner>();
    group.Inject(&config).Inject(&levels);
    group.Init();
    endFrame.DelHere<States::StateEnter>();
    endFrame.Init();

    // The spawner as the level has it, its places far enough apart for puddles not to overlap.
    spawner = world.NewEntity();
    auto& free = world.GetPool<Enemies::IcePuddleSpawner>().Add(spawner).SpawnPositionsAvailable;
    for (int i = 0; i < Places; ++i) {
      Engine::GameObject& place = MakeObject("Place", {10.0f * static_cast<float>(i), 0.0f, 15.0f});
      places.push_back(&place);
      free.push_back(&place.GetTransform());
    }
  }
  ~IceField() override {
    world.Destroy();
    ProgressionInfo::CurrentWorld = _savedWorld;
    ProgressionInfo::WorldsWaves = _savedWaves;
  }

  Engine::GameObject& MakeObject(const std::string& name, glm::vec3 position) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object;
  }

  // A start of play for a level that asks for `count` puddles: one frame of the group with a
  // fresh gameplay state entering, then the engine's end of frame.
  void StartPlay(int count) {
    levels.Configs[Data::WorldType::Snow].Configs[0].AdditionalSpawn.NumberOfIcePuddle = count;
    const Entity state = world.NewEntity();
    world.GetPool<States::GameState>().Add(state);
    world.GetPool<States::GamePlayState>().Add(state);
    world.GetPool<States::StateEnter>().Add(state);
    Frame();
  }
  void Frame() {
    group.Run();
    endFrame.Run();
    runtime->Frame(Engine::Time::DefaultFixedDeltaTime);
  }

  std::vector<Entity> Puddles() {
    std::vector<Entity> puddles;
    for (const Entity entity : world.Filter<Enemies::IcePuddle>().End()) puddles.push_back(entity);
    return puddles;
  }
  const std::vector<Engine::Render::TransformRef>& FreePlaces() {
    return world.GetPool<Enemies::IcePuddleSpawner>().Get(spawner).SpawnPositionsAvailable;
  }

  // A walker from the test template, linked to a new enemy entity, standing at `position`.
  Entity MakeWalker(glm::vec3 position) {
    Engine::GameObject* walkerTemplate = Engine::Templates::Find("templates/walker");
    EXPECT_NE(walkerTemplate, nullptr);
    Engine::GameObject& object = Engine::Instantiate(*walkerTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const Entity enemy = world.NewEntity();
    object.AddComponent<Modules::ViewHub::EntityRef>().Entity = enemy;
    auto& view = world.GetPool<OrvaneView>().Add(enemy);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    world.GetPool<Enemies::Enemy>().Add(enemy).Animations = object.GetComponent<Enemies::EnemyAnimations>();
    return enemy;
  }
  void MoveTo(Entity enemy, glm::vec3 position) {
    world.GetPool<OrvaneView>().Get(enemy).Transform->SetPosition(position);
    Frame();
  }
  bool Slipping(Entity enemy) {
    const auto* animator = world.GetPool<OrvaneView>().Get(enemy).EngineObject->GetComponent<Engine::Anim::Animator>();
    return animator->GetBool("isSlipping");
  }
  bool OnIce(Entity enemy) { return world.GetPool<Enemies::OnIceTag>().Has(enemy); }
  // One frame's travel at 3 units a second.
  float Step(Entity enemy) { return Enemies::MoveHelpers::GetEnemySpeed(3.0f, world, enemy, 0.1f, config); }

  // Declared first so that it goes last: the objects of the world below live in its scene.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  std::unique_ptr<Engine::Physics::PhysicsWorld> physics = std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
  Data::GameConfig config;
  Data::LevelsConfig levels;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Ice"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
  Entity spawner = Engine::Ecs::NullEntity;
  std::vector<Engine::GameObject*> places;

 private:
  int _savedWorld = 0;
  std::vector<int> _savedWaves;
  static inline fs::path _root;
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

TEST_F(IceField, EachStartOfPlayClearsThePuddlesAndLaysTheLevelsNumberOnDistinctFreePlaces) {
  struct Case {
    int Wanted;
    int Laid;
  };
  // One round after the other, on the same spawner.
  const Case rounds[] = {{3, 3}, {7, Places}, {0, 0}, {2, 2}};
  for (const Case& round : rounds) {
    StartPlay(round.Wanted);
    const auto puddles = Puddles();
    ASSERT_EQ(static_cast<int>(puddles.size()), round.Laid) << "asked for " << round.Wanted;
    std::set<const Engine::Transform*> held;
    for (const Entity puddle : puddles) {
      const Engine::Transform* place = world.GetPool<Enemies::IcePuddle>().Get(puddle).SpawnPositionsOccupied.Get();
      ASSERT_NE(place, nullptr);
      held.insert(place);
      const glm::vec3 at = world.GetPool<OrvaneView>().Get(puddle).Transform->GetPosition();
      EXPECT_EQ(at, place->GetPosition()) << "a puddle lies on its place";
      EXPECT_FALSE(world.GetPool<Modules::LevelSpawner::LevelEntityTag>().Has(puddle))
          << "puddles outlive the in-place restart";
    }
    EXPECT_EQ(static_cast<int>(held.size()), round.Laid) << "one puddle per place";
    // The free set holds exactly the places without a puddle.
    EXPECT_EQ(static_cast<int>(FreePlaces().size()), Places - round.Laid);
    for (const auto& free : FreePlaces()) EXPECT_FALSE(held.contains(free.Get()));
  }
}

TEST_F(IceField, NothingIsLaidOrClearedOutsideTheStartOfPlay) {
  StartPlay(2);
  ASSERT_EQ(Puddles().size(), 2u);
  levels.Configs[Data::WorldType::Snow].Configs[0].AdditionalSpawn.NumberOfIcePuddle = 4;
  const Entity lobby = world.NewEntity();
  world.GetPool<States::NextLevelState>().Add(lobby);
  world.GetPool<States::StateEnter>().Add(lobby);
  Frame();
  Frame();  // play goes on without a state entering
  EXPECT_EQ(Puddles().size(), 2u);
}

TEST_F(IceField, OrdinaryEnemiesSlideWhileOnIceAndBossesKeepTheirFooting) {
  StartPlay(Places);
  const glm::vec3 onIce = places[0]->GetTransform().GetPosition();
  const glm::vec3 offIce = onIce + glm::vec3(0.0f, 0.0f, 8.0f);
  const Entity walker = MakeWalker(offIce);
  const Entity miniBoss = MakeWalker(offIce + glm::vec3(1.0f, 0.0f, 0.0f));
  world.GetPool<Enemies::MiniBossTag>().Add(miniBoss);
  const Entity boss = MakeWalker(offIce - glm::vec3(1.0f, 0.0f, 0.0f));
  world.GetPool<Enemies::BossTag>().Add(boss);
  Frame();
  const float walking = Step(walker);

  for (const Entity enemy : {walker, miniBoss, boss}) MoveTo(enemy, onIce);
  EXPECT_TRUE(OnIce(walker));
  EXPECT_TRUE(Slipping(walker));
  EXPECT_FLOAT_EQ(Step(walker), walking + 0.1f * 2.0f) << "faster on ice";
  for (const Entity big : {miniBoss, boss}) {
    EXPECT_FALSE(OnIce(big));
    EXPECT_FALSE(Slipping(big));
    EXPECT_FLOAT_EQ(Step(big), walking);
  }

  MoveTo(walker, offIce);
  EXPECT_FALSE(OnIce(walker));
  EXPECT_FALSE(Slipping(walker));
  EXPECT_FLOAT_EQ(Step(walker), walking);
}

TEST_F(IceField, LeavingEitherOfTwoOverlappingPuddlesEndsTheSlide) {
  // A second puddle half over the first.
  const glm::vec3 first = places[0]->GetTransform().GetPosition();
  places[1]->GetTransform().SetPosition(first + glm::vec3(2.0f, 0.0f, 0.0f));
  world.GetPool<Enemies::IcePuddleSpawner>().Get(spawner).SpawnPositionsAvailable = {&places[0]->GetTransform(),
                                                                                     &places[1]->GetTransform()};
  StartPlay(2);
  ASSERT_EQ(Puddles().size(), 2u);
  const Entity walker = MakeWalker(first + glm::vec3(0.0f, 0.0f, 8.0f));
  Frame();

  MoveTo(walker, first + glm::vec3(1.0f, 0.0f, 0.0f));  // in both
  ASSERT_TRUE(OnIce(walker));
  MoveTo(walker, first + glm::vec3(-1.0f, 0.0f, 0.0f));  // out of the second only
  EXPECT_FALSE(OnIce(walker));
  EXPECT_FALSE(Slipping(walker));
}

}  // namespace
}  // namespace IceTests
