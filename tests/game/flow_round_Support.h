// Scenario fixture for the round loop: a whole headless session on the real content, driven
// frame by frame. Each test gets its own data directory (so its own preferences store), may
// prepare the store before the game starts, and reads the game's one entity world between
// frames. Adding a component between frames is what a button or a callback would do: the whole
// next run of the systems sees it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/session/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ecs/World.h"
#include "engine/services/CallLog.h"
#include "engine/ui/Button.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ECSUIScreen.h"
#include "game/data/LevelsConfig.h"
#include "game/flow/Components.h"
#include "tests/game/enemies_scenario_Configs.h"

namespace RoundTests {

namespace fs = std::filesystem;
using Modules::PlayerLevel::ProgressionInfo;

// The number of frames a round of a level without waves takes at most from play to its end:
// 1.5 s before the spawner finds no wave, plus a few frames of slack.
inline constexpr int FramesToWinAnEmptyLevel = 100;
// Frames from the start of the game until the first level stands (the game scene loads after
// 0.89 s and a level arrives no earlier than 0.3 s after its request).
inline constexpr int FramesToFirstLevel = 150;

// The lobby's tap-to-start button: where it sits in the content.
inline constexpr int TapLayer = 0;   // MainLayer
inline constexpr int TapScreen = 0;  // TTS
inline const std::string TapButton = "TapToStart";

// The money roulette and the results screens, where they sit in the content.
inline constexpr int RouletteScreen = 8;         // MainLayer
inline constexpr int RoundCompletedScreen = 2;  // MainLayer
inline constexpr int RoundFailedScreen = 3;     // MainLayer
inline const std::string PlainMoneyButton = "TakeMoney";
inline const std::string VideoButton = "VideoButton";
inline const std::string ContinueButton = "Continue";
// Frames until the roulette's plain-money button shows (2 s of scaled time, and slack).
inline constexpr int FramesToPlainMoney = 2 * 60 + 30;

class RoundScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unique per process, since several build directories may run these tests at once.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    _dir = fs::temp_directory_path() / ("lf-round-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(_dir);
    OpenSession();
    if (_hintsSeen) MarkHintsSeen();
  }
  // As a store that has played before: the first-time hints, which pause play, have run.
  static void MarkHintsSeen() {
    for (const char* key : {"qx_tutorial_first_kill", "qx_tutorial_first_ladder", "qx_tutorial_first_lobby_open"})
      Engine::Prefs::PlayerPrefs::SetInt(key, 1);
  }
  // The game quits (cleanly, as a player closing it) and starts again on the same store.
  void RestartGame() {
    EXPECT_EQ(_session->Summary()["errors"], 0);
    _session.reset();
    OpenSession();
    Start();
  }
  void TearDown() override {
    // A round loop that runs as it should logs no error on the way.
    EXPECT_EQ(_session->Summary()["errors"], 0);
    _session.reset();
    fs::remove_all(_dir);
  }

  // Stores the progress at `wave` of `world` (other worlds not reached), as an earlier run would.
  static void PrepareProgress(int world, int wave) {
    ProgressionInfo::NextWorldEachLevel = 15;
    ProgressionInfo::CurrentWorld = world;  // the fresh array starts only this world
    ProgressionInfo::WorldsWaves = ProgressionInfo::InitializeDefaultWorldsArray(ProgressionInfo::WorldsArrayLength);
    ProgressionInfo::UpdateWorldData(world, wave);
    ProgressionInfo::Save();
  }

  // Boots the session and runs until the game scene's world exists.
  void Start() {
    _session->Boot();
    ASSERT_TRUE(RunUntil([this] { return FindWorld() != nullptr; }, 120)) << "the game scene never built its world";
    if (!_keepWaves) ClearWaves();
  }

  // Empties every loaded level's waves and boss flag, so that the round loop is tested alone:
  // every round then ends as soon as the spawner finds nothing to send.
  static void ClearWaves() {
    auto* levels = ScenarioConfigs::Find<Modules::QX::Data::LevelsConfig>();
    ASSERT_NE(levels, nullptr) << "the game's levels are not reachable";
    for (auto& [world, config] : levels->Configs) {
      for (Modules::QX::Data::SpawnConfig& level : config.Configs) {
        level.Waves.clear();
        level.IsLevelWithBoss = false;
      }
    }
  }

  Engine::Ecs::World& World() {
    Engine::Ecs::World* world = FindWorld();
    EXPECT_NE(world, nullptr);
    return *world;
  }

  template <class... T>
  int Count() {
    return World().Filter<T...>().End().GetEntitiesCount();
  }
  template <class State>
  bool In() {
    return Count<State>() > 0;
  }
  // A new entity carrying T, made between frames.
  template <class T>
  T& Post() {
    Engine::Ecs::World& world = World();
    return world.GetPool<T>().Add(world.NewEntity());
  }

  void Step(int frames = 1) { _session->Run(frames); }
  // Steps until `done` holds after a frame; false when it never did within `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      _session->Step();
      if (done()) return true;
    }
    return false;
  }
  // StateEnter is gone by the end of the frame in which a system made the state, so between
  // frames a state that has just been entered shows only as present.
  template <class State>
  bool RunUntilIn(int maxFrames) {
    return RunUntil([this] { return In<State>(); }, maxFrames);
  }

  // The screen core's entity for {layer, id}; null while that screen was never created.
  Modules::UICore::ECSUIScreen* Screen(int layer, int id) {
    Engine::Ecs::World& world = World();
    auto& screens = world.GetPool<Modules::UICore::UIScreen>();
    for (const Engine::Ecs::Entity entity : world.Filter<Modules::UICore::UIScreen>().End()) {
      const auto& screen = screens.Get(entity);
      if (screen.Layer == layer && screen.ID == id) return screen.Screen.Get();
    }
    return nullptr;
  }
  bool Shows(int layer, int id) {
    Engine::Ecs::World& world = World();
    auto& screens = world.GetPool<Modules::UICore::UIScreen>();
    for (const Engine::Ecs::Entity entity : world.Filter<Modules::UICore::UIScreen>().End()) {
      const auto& screen = screens.Get(entity);
      if (screen.Layer == layer && screen.ID == id) return screen.Active;
    }
    return false;
  }
  // Presses, by script, the first button named `name` on the screen {layer, id}.
  bool Press(int layer, int id, const std::string& name) {
    Modules::UICore::ECSUIScreen* screen = Screen(layer, id);
    if (screen == nullptr) return false;
    std::vector<Engine::UI::Button*> buttons;
    screen->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    for (Engine::UI::Button* button : buttons) {
      if (button->GetGameObject()->GetName() != name) continue;
      button->Press();
      return true;
    }
    return false;
  }

  // The SDK calls of one kind ("api"), in order.
  std::vector<nlohmann::json> SdkCalls(const std::string& api) const {
    std::vector<nlohmann::json> calls;
    for (const auto& entry : _session->SdkLog().Entries())
      if (entry.value("api", "") == api) calls.push_back(entry);
    return calls;
  }

  // Play of the current level starts (at once, or after the lobby's tap).
  bool RunUntilPlay(int maxFrames = FramesToFirstLevel) {
    return RunUntilIn<Modules::States::GamePlayState>(maxFrames);
  }
  // The lobby opens again (each opening makes one more ShownTTSTag marker).
  bool RunUntilLobby(int maxFrames = FramesToFirstLevel) {
    const int before = Count<Modules::QX::Flow::ShownTTSTag>();
    return RunUntil([this, before] { return Count<Modules::QX::Flow::ShownTTSTag>() > before; }, maxFrames);
  }
  // The roulette's plain button, pressed by script once it shows: the round's money flies into
  // the round-reward wallet and the next step follows a second after the first coin lands.
  bool TakePlainMoney() {
    return RunUntil([this] { return ButtonShown(TapLayer, RouletteScreen, PlainMoneyButton); }, FramesToPlainMoney) &&
           Press(TapLayer, RouletteScreen, PlainMoneyButton);
  }
  // The results screen's continue button, pressed once the screen shows.
  bool ContinueFromResults(int screen, int maxFrames = 2 * 60) {
    return RunUntil([this, screen] { return ButtonShown(TapLayer, screen, ContinueButton); }, maxFrames) &&
           Press(TapLayer, screen, ContinueButton);
  }
  // Whether the button named `name` on the screen {layer, id} is shown and takes taps.
  bool ButtonShown(int layer, int id, const std::string& name) {
    Modules::UICore::ECSUIScreen* screen = Screen(layer, id);
    if (screen == nullptr || !Shows(layer, id)) return false;
    std::vector<Engine::UI::Button*> buttons;
    screen->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    for (Engine::UI::Button* button : buttons) {
      if (button->GetGameObject()->GetName() == name)
        return button->GetGameObject()->IsActiveInHierarchy() && button->IsEnabled();
    }
    return false;
  }

  // The round of a level without waves ends by itself.
  bool RunUntilWon() { return RunUntilIn<Modules::States::RoundCompletedState>(FramesToWinAnEmptyLevel); }
  // The lobby's tap-to-start, pressed by script once the screen core has shown the lobby (it
  // handles a request in its next run).
  bool TapToStart() {
    return RunUntil([this] { return Shows(TapLayer, TapScreen); }, 3) && Press(TapLayer, TapScreen, TapButton);
  }

  Lanternfold::Session& Session() { return *_session; }
  // The session's preferences file opened a second time: what a restart of the game would read,
  // that is, only what the store has committed.
  std::unique_ptr<Engine::Prefs::PrefsStore> OnDisk() const {
    return Engine::Prefs::PrefsStore::Open((_dir / "prefs.db").string());
  }

  // What the SDK stand-in answers to rewarded videos; fixtures set it before SetUp.
  std::string _rewardedVideos = "rewarded";
  // Whether Start leaves the levels' waves as the content has them; fixtures set it before Start.
  bool _keepWaves = false;
  // Whether the store starts with the first-time hints run; fixtures set it before SetUp.
  bool _hintsSeen = true;
  // Whether the bot plays, through the pointer; fixtures set it before SetUp.
  bool _bot = false;

 private:
  static Engine::Ecs::World* FindWorld() {
    if (Engine::SceneManager::GetSceneCount() == 0) return nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (auto* startup = root->GetComponent<Modules::Ecs::EcsStartup>()) return startup->GetWorld();
    }
    return nullptr;
  }

  void OpenSession() {
    Lanternfold::SessionOptions options;
    options.DataDir = _dir;
    options.ContentDir = fs::path(LF_SOURCE_DIR) / "content";
    options.EchoLog = false;
    options.RewardedVideos = _rewardedVideos;
    options.Bot = _bot;
    // The store is open from here on: tests prepare it before Start.
    _session = std::make_unique<Lanternfold::Session>(options);
  }

  fs::path _dir;
  std::unique_ptr<Lanternfold::Session> _session;
};

}  // namespace RoundTests
