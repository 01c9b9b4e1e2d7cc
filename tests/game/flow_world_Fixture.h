// A small running game for the world and camera systems: an engine runtime with a scene (so
// objects live, tweens and delayed calls advance), one entity world with the systems under test
// in their root-list order followed by the end-of-frame removals, the configuration they read,
// an in-memory store, and helpers to make heroes, world pieces and start buttons.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/Button.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/LevelLoadingView.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "game/screens/StartLevelButtonUI.h"
#include "tests/framework/ecs_Scenario.h"

namespace WorldTests {

using Modules::PlayerLevel::ProgressionInfo;
using Modules::QX::Data::WorldType;
using Engine::Ecs::Entity;

inline constexpr WorldType kWorlds[] = {WorldType::Prairies, WorldType::Snow, WorldType::Desert, WorldType::Moon,
                                        WorldType::Bridge};

class CountingLoadingView final
    : public Engine::CloneComponent<CountingLoadingView, Modules::LevelSpawner::LevelLoadingView> {
 public:
  void Show() override { ++Shows; }
  void Hide() override { ++Hides; }
  void RecordProgress(float /*progress*/) override {}

  int Shows = 0;
  int Hides = 0;
};

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr float Frame = FrameworkTests::Scenario::FrameDelta;

  WorldFixture() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Prefs::PlayerPrefs::SetStore(_store.get());
    scenario.runtime.AddHook(Engine::FramePhase::Tweens, [] {
      Engine::Tween::Default().Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    });
    config.NextWorldEachLevel = 15;
    config.WorldsOrder.assign(std::begin(kWorlds), std::end(kWorlds));
    config.PlayerStartPosition = {1.0f, 4.0f, 0.25f};
    config.PlayerStartRotation = {0.0f, 90.0f, 0.0f};
    levels.DistanceOffset = 30.0f;
    levels.AnimationDuration = 0.5f;
    ProgressionInfo::NextWorldEachLevel = 15;
    ProgressionInfo::CurrentLevel = 0;
    ProgressionInfo::WorldsWaves.assign(ProgressionInfo::WorldsArrayLength, 0);
    ProgressionInfo::UpdateWorldData(static_cast<int>(WorldType::Prairies), 1);
  }
  ~WorldFixture() override {
    if (systems) systems->Destroy();
    world.Destroy();
    Engine::Tween::Default().KillAll();
    Engine::Time::SetTimeScale(1.0f);
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    Engine::Log::SetConsoleEnabled(true);
  }

  // The group under test: `add` appends the systems in root-list order; the one-frame types of
  // these systems are removed after them, as the end-of-frame group does.
  template <class Add>
  void Build(Add add) {
    systems = std::make_unique<Engine::Ecs::Systems>(world, "LFGame");
    add(*systems);
    systems->DelHere<Modules::States::StateEnter>();
    systems->DelHere<Modules::QX::Flow::ChangeWorldSignal>();
    systems->DelHere<Modules::QX::Flow::LoadingViewHiddenSignal>();
    systems->Inject(&config);
    systems->Inject(&levels);
    systems->Inject(&bonuses);
    if (loadingView != nullptr) systems->Inject<Modules::LevelSpawner::LevelLoadingView>(loadingView);
    systems->Init();
  }

  // One engine frame (objects, delayed calls, tweens), then one run of the group.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scenario.Frame();
      systems->Run();
    }
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Frame) + 1); }

  template <class T>
  T& Post() {
    return world.GetPool<T>().Add(world.NewEntity());
  }
  template <class... T>
  int Count() {
    return world.Filter<T...>().End().GetEntitiesCount();
  }
  void EnterState(bool gamePlay) {
    const Entity state = world.NewEntity();
    world.GetPool<Modules::States::GameState>().Add(state);
    world.GetPool<Modules::States::StateEnter>().Add(state);
    if (gamePlay) world.GetPool<Modules::States::GamePlayState>().Add(state);
    else world.GetPool<Modules::States::NextLevelState>().Add(state);
  }

  Engine::GameObject& Object(const std::string& name, Engine::GameObject* parent = nullptr, glm::vec3 position = {}) {
    Engine::GameObject& object = parent != nullptr ? Engine::CreateChild(parent->GetTransform(), name)
                                                   : scenario.CreateObject(name);
    object.GetTransform().SetLocalPosition(position);
    return object;
  }
  // An entity whose view is `object`, as a spawned template leaves it.
  Entity Viewed(Engine::GameObject& object) {
    const Entity entity = world.NewEntity();
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  Entity Hero(glm::vec3 position) {
    const Entity hero = Viewed(Object("Hero", nullptr, position));
    world.GetPool<Modules::QX::Hero::Player>().Add(hero);
    return hero;
  }
  // One child per world under `parent`; only the first is shown, as the content ships them.
  Modules::QX::Flow::WorldPiece Pieces(Engine::GameObject& parent) {
    Modules::QX::Flow::WorldPiece pieces;
    for (const WorldType each : kWorlds) {
      Engine::GameObject& piece = Object("Piece" + std::to_string(static_cast<int>(each)), &parent);
      piece.SetActive(each == WorldType::Prairies);
      pieces[each] = &piece;
    }
    return pieces;
  }

  // A lobby start button registered on a screen entity.
  struct StartButton {
    Modules::QX::Screens::StartLevelButtonUI* Ui = nullptr;
    Engine::UI::Button* Button = nullptr;
    Engine::GameObject* Locked = nullptr;
  };
  StartButton MakeStartButton();

  FrameworkTests::Scenario scenario;
  Modules::QX::Data::GameConfig config;
  Modules::QX::Data::LevelsConfig levels;
  Modules::QX::Data::PlayerBonusesConfig bonuses;
  Modules::LevelSpawner::LevelLoadingView* loadingView = nullptr;
  Engine::Ecs::World world;
  std::unique_ptr<Engine::Ecs::Systems> systems;

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
};

inline WorldFixture::StartButton WorldFixture::MakeStartButton() {
  Engine::GameObject& root = Object("StartButton");
  Engine::GameObject& locked = Object("Locked", &root);
  auto& button = root.AddComponent<Engine::UI::Button>();
  // Fields are set before the part awakens, as content would set them.
  root.SetActive(false);
  auto& ui = root.AddComponent<Modules::QX::Screens::StartLevelButtonUI>();
  ui.SetButton(&button);
  ui.SetLockedVisual(&locked);
  root.SetActive(true);
  ui.Init(world, world.NewEntity());
  return {&ui, &button, &locked};
}

}  // namespace WorldTests
