// The state-transition button, read from content: what each `_state` makes on a click, and the
// click sound and light haptic tap that follow every press.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/CallLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "framework/states/Components.h"
#include "framework/vibro/VibroSettings.h"
#include "game/Registration.h"
#include "game/flow/Components.h"
#include "game/screens/StateTransitionButton.h"

namespace {

namespace fs = std::filesystem;
using Modules::QX::Screens::StateTransitionButton;
using Modules::QX::Screens::States;

// Each name serves three times: as the object's name, as the `_state` text in the content, and by
// its position as the index into the expected rows of the first test. A new entry needs a row at
// the same place there.
constexpr const char* kStates[] = {"NextLevelState",   "GamePlayState",       "RoundCompletedState", "RoundFailedState",
                                   "RestartRoundState", "NextLevelWithoutTTS", "BarrelShop"};

class StateButton : public ::testing::Test {
 protected:
  // Builds a small content folder on disk and runs it. The preferences, the haptics service and
  // the game types are put in place before the content loads, since the scene names those types
  // and its scripts may use the services once it runs.
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // mkdtemp overwrites the X characters in place with the name it chose, so the pattern has to
    // be a writable string and is copied to `_dir` only afterwards.
    std::string pattern = (fs::temp_directory_path() / "lf-state-button-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    Engine::Prefs::PlayerPrefs::SetStore(_store.get());
    Engine::Services::SetHapticsService(&_haptics);
    Modules::QX::RegisterGameTypes();
    Write("audio/click.json", R"({"kind": "asset", "type": "Engine.AudioClip", "fields": {"Duration": 1}})");
    std::string buttons;
    for (const char* state : kStates) {
      // Each fragment begins with a comma because it is appended after the Sound object, which
      // always comes first in the scene's list.
      buttons += std::string(R"(, {"name": ")") + state + R"(", "components": [
        {"type": "Engine.UI.Button"},
        {"type": "Modules.QX.Screens.StateTransitionButton", "fields": {
          "_button": {"object": ")" + state + R"(", "component": "Engine.UI.Button"}, "_state": ")" + state +
                 R"("}}]})";
    }
    // The Sound object's controller plays the click through the audio source on that same object,
    // which is the one ClickSource reads.
    Write("scenes/buttons.json", R"({"kind": "scene", "name": "Buttons", "buildIndex": 0, "objects": [
      {"name": "Sound", "components": [{"type": "Modules.QX.Flow.SoundController", "fields": {
        "_audioSource": [{"object": "Sound", "component": "Engine.AudioSource"}],
        "_click": {"Clip": {"asset": "audio/click"}}}},
        {"type": "Engine.AudioSource"}]})" +
                                        buttons + "]}");
    _content = std::make_unique<Engine::Content::Loader>(_dir);
    _content->LoadAll();
    _runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneManager::LoadScene(0);
    _runtime->Frame(1.0f / 60.0f);
    // The flag is static and outlives the fixture, so its value is kept for TearDown and then
    // forced on. This is done after the first frame, so nothing that runs during startup can undo
    // it.
    _vibration = Modules::Vibro::VibroSettings::VibroEnabled;
    Modules::Vibro::VibroSettings::VibroEnabled = true;
  }
  // The runtime goes before the content it was running on. The global haptics and preferences
  // pointers are cleared here, while the members they point to are still alive, so neither is left
  // dangling for the next test.
  void TearDown() override {
    Modules::Vibro::VibroSettings::VibroEnabled = _vibration;
    _runtime.reset();
    _content.reset();
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Services::SetHapticsService(nullptr);
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    fs::remove_all(_dir);
    Engine::Log::SetConsoleEnabled(true);
  }

  // Searches root objects only, which is enough for this flat scene. A missing name throws, since
  // a reference has no null to return.
  static Engine::GameObject& Object(const std::string& name) {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (root->GetName() == name) return *root;
    }
    throw std::runtime_error("no object " + name);
  }
  static Engine::Audio::AudioSource& ClickSource() { return *Object("Sound").GetComponent<Engine::Audio::AudioSource>(); }
  // Counts over the whole log, so the number grows through a test. An entry without a preset reads
  // as empty text and does not match a named one.
  int Haptics(const char* preset) const {
    int count = 0;
    for (const auto& entry : _log.Entries()) count += entry.value("preset", "") == preset ? 1 : 0;
    return count;
  }

 private:
  void Write(const std::string& path, const std::string& text) const {
    fs::create_directories((_dir / path).parent_path());
    std::ofstream(_dir / path) << text;
  }

  fs::path _dir;
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
  // Declared before `_haptics`, which is constructed from it. Members are destroyed in reverse
  // order, so the log also outlives the service.
  Engine::Services::CallLog _log{""};
  Engine::Services::Haptics _haptics{_log};
  std::unique_ptr<Engine::Content::Loader> _content;
  std::unique_ptr<Engine::Runtime> _runtime;
  bool _vibration = false;
};

// Count and the expected rows fill this by position, so all three must keep the same field order.
struct Made {
  int NextLevel, GamePlay, RoundCompleted, RoundFailed, RestartRound, SkipTTS, BarrelShop;
  friend bool operator==(const Made&, const Made&) = default;
};

Made Count(Engine::Ecs::World& world) {
  using namespace Modules::States;
  using namespace Modules::QX::Flow;
  return {world.GetPool<NextLevelState>().Count(),   world.GetPool<GamePlayState>().Count(),
          world.GetPool<RoundCompletedState>().Count(), world.GetPool<RoundFailedState>().Count(),
          world.GetPool<RestartRoundState>().Count(), world.GetPool<SkipTTSTag>().Count(),
          world.GetPool<ShowBarrelShopTag>().Count()};
}

TEST_F(StateButton, EachStateMakesItsEntitiesThenClicksAndTaps) {
  // Rows follow `kStates`. The sixth, NextLevelWithoutTTS, makes two things: a next-level state
  // and the tag that skips the TTS. The last makes only the shop's tag and no state.
  const Made expected[] = {{1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0},
                           {0, 0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 1}};
  for (std::size_t i = 0; i < std::size(kStates); ++i) {
    // A fresh world for each button keeps earlier entities out of the counts. The haptics log is
    // shared by the whole loop, so the expected taps are i + 1: one after the first press, seven
    // after the last.
    Engine::Ecs::World world;
    Engine::GameObject& object = Object(kStates[i]);
    object.GetComponent<StateTransitionButton>()->Init(world, world.NewEntity());
    // Silences the previous button's click, so that a playing source proves this press made the
    // sound.
    ClickSource().Stop();
    object.GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(Count(world), expected[i]) << kStates[i];
    // Every state made must come with its StateEnter. For the barrel shop both counts are expected
    // to agree without any of the listed states being made.
    const int states = world.GetPool<Modules::States::GameState>().Count();
    EXPECT_EQ(world.GetPool<Modules::States::StateEnter>().Count(), states) << kStates[i];
    EXPECT_TRUE(ClickSource().IsPlaying()) << kStates[i] << ": the click";
    EXPECT_EQ(Haptics("LightImpact"), static_cast<int>(i) + 1) << kStates[i];
  }
}

TEST_F(StateButton, AnUnknownStateMakesNothingButStillClicks) {
  Engine::Ecs::World world;
  Engine::GameObject& object = Object("GamePlayState");
  auto& button = *object.GetComponent<StateTransitionButton>();
  button.Init(world, world.NewEntity());
  // The cast forces a value that none of the content's names supplies, on a button that would
  // otherwise make a GamePlayState.
  button.SetState(static_cast<States>(42));
  // With vibration off the click must still sound, which shows that the two kinds of feedback do
  // not depend on each other. TearDown puts the flag back.
  Modules::Vibro::VibroSettings::VibroEnabled = false;
  object.GetComponent<Engine::UI::Button>()->Press();
  EXPECT_EQ(Count(world), (Made{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(ClickSource().IsPlaying());
  EXPECT_EQ(Haptics("LightImpact"), 0) << "no tap with vibration off";
}

}  // namespace
