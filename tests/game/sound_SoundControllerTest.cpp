// The sound controller against content of its own: the stored setting at creation and on
// change, the choice of a source (first free, else a random one cut), sound off, the bonus
// source, the hero's shot sound, and the round-result switcher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/container/SceneContainer.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/uicore/switchers/ActiveSwitcher.h"
#include "game/Registration.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/SoundController.h"
#include "game/flow/SoundSwitcher.h"

namespace {

namespace fs = std::filesystem;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioSource;
using Modules::QX::Flow::SoundController;

// Each sound field gets a clip of its own (a tone, audio/<field without the underscore>); the
// effects play on two sources, "Sound/A" and "Sound/B", the bonuses on "Sound/Bonus".
constexpr const char* kSoundFields[] = {"_click",        "_hit",          "_playerHit",      "_activeObject",
                                        "_levelWin",     "_levelFail",    "_onLadderFall",   "_ladderPut",
                                        "_barrelExplode", "_onAirStrike", "_onFreezeStrike", "_shoot",
                                        "_magicShoot",   "_blasterShoot", "_rifleShoot"};

// Each test gets a temporary directory that holds both the content and the settings file. Start
// writes a scene there, loads it and returns the controller; Source and Clip then let a test
// compare, by pointer, what a source holds with what it should hold. The store is separate from
// the runtime, so a second Start in one test meets the settings that the first one saved.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // afterwards it holds the name of the directory made.
    std::string pattern = (fs::temp_directory_path() / "lf-sound-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    OpenStore();
    Modules::QX::RegisterGameTypes();
    // Adding 1 to the field name skips its underscore: "_click" becomes audio/click.json. Start
    // and Clip build the asset name the same way, so the three must agree.
    for (const char* field : kSoundFields) {
      // Long enough to still play when the next effect comes a few frames later.
      Write("content/audio/" + std::string(field + 1) + ".json",
            R"({"kind": "asset", "type": "Engine.AudioClip", "fields": {"Frequency": 440, "Duration": 0.5}})");
    }
  }
  void TearDown() override {
    // The runtime goes before the content, because the sources of its scene point at clips that
    // the loader owns.
    _runtime.reset();
    _content.reset();
    Engine::SceneManager::ClearRegisteredScenes();
    // The store itself lives until the fixture is destroyed, after TearDown, so the global pointer
    // to it is cleared here first.
    PlayerPrefs::SetStore(nullptr);
    fs::remove_all(_dir);
    Engine::Log::SetConsoleEnabled(true);
  }

  // The scene with the controller, loaded and run for a frame; the editor default as given.
  SoundController& Start(std::optional<bool> editorDefault = std::nullopt) {
    // The order of this list matters: the tests expect A to be tried before B when both are free.
    std::string fields = R"("_audioSource": [{"object": "Sound/A", "component": "Engine.AudioSource"},
                                             {"object": "Sound/B", "component": "Engine.AudioSource"}],
                            "_inLevelAudioSource": {"object": "Sound/Bonus", "component": "Engine.AudioSource"})";
    for (const char* field : kSoundFields) {
      // For "_click" this adds "_click": {"Clip": {"asset": "audio/click"}, "Volume": 0.5}, with a
      // leading comma because the source fields come before it.
      fields += std::string(R"(, ")") + field + R"(": {"Clip": {"asset": "audio/)" + (field + 1) + R"("}, "Volume": 0.5})";
    }
    // With no value given the field is left out of the scene altogether, so the controller keeps
    // the default it has in code.
    if (editorDefault) fields += std::string(R"(, "_soundEnabled": )") + (*editorDefault ? "true" : "false");
    Write("content/scenes/sound.json", R"({"kind": "scene", "name": "Sound", "buildIndex": 0, "objects": [
      {"name": "SceneContainer", "components": [{"type": "Modules.Container.SceneContainer"}]},
      {"name": "Sound", "components": [{"type": "Modules.QX.Flow.SoundController", "fields": {)" +
                                             fields + R"(}}],
       "children": [{"name": "A", "components": [{"type": "Engine.AudioSource"}]},
                    {"name": "B", "components": [{"type": "Engine.AudioSource"}]},
                    {"name": "Bonus", "components": [{"type": "Engine.AudioSource"}]}]}]})");
    // Assigning a new runtime directly would build it while the old one still existed. The reset
    // ends the old one first, and before the loader behind its clips is replaced, which matters
    // when a test calls Start twice.
    _runtime.reset();
    _content = std::make_unique<Engine::Content::Loader>(_dir / "content");
    _content->LoadAll();
    _runtime = std::make_unique<Engine::Runtime>();
    Engine::Audio::InstallNullAudio(*_runtime);
    Engine::SceneManager::LoadScene(0);
    Frame();
    return *SoundController::Instance;
  }
  void Frame() { _runtime->Frame(1.0f / 60.0f); }

  // The address belongs to the current loader, so a clip pointer kept from before another Start
  // must not be used.
  AudioClip* Clip(const char* field) const { return &_content->GetAsset<AudioClip>("audio/" + std::string(field + 1)); }
  // Finds the "Sound" object by position: it is the second root in the scene text, after the
  // container. A root put before it there would shift the index.
  static AudioSource& Source(const char* name) {
    Engine::GameObject* sound = Engine::SceneManager::GetActiveScene().GetRootGameObjects()[1];
    return *sound->GetTransform().Find(name)->GetGameObject().GetComponent<AudioSource>();
  }

  void OpenStore() {
    // Assigning _store destroys the previous store, so it is detached first; otherwise PlayerPrefs
    // would be left with a dangling pointer.
    PlayerPrefs::SetStore(nullptr);
    _store = Engine::Prefs::PrefsStore::Open((_dir / "prefs.db").string());
    PlayerPrefs::SetStore(_store.get());
  }
  // What was saved: another reader of the file sees only committed values.
  int Committed(int def = -1) const {
    // The default of -1 keeps "never saved" apart from a saved 0, which means off.
    return Engine::Prefs::PrefsStore::Open((_dir / "prefs.db").string())->GetInt(SoundController::SAVE_KEY, def);
  }

 private:
  void Write(const std::string& path, const std::string& text) const {
    fs::create_directories((_dir / path).parent_path());
    std::ofstream(_dir / path) << text;
  }

  fs::path _dir;
  std::unique_ptr<Engine::Prefs::PrefsStore> _store;
  std::unique_ptr<Engine::Content::Loader> _content;
  std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(Sound, CreationReadsTheSettingAndStoresItBack) {
  // A stored value beats the editor default, and only 1 means on: a stored 2 gives sound off and
  // is written back as 0. With nothing stored the editor default decides, and without that sound
  // is on.
  const struct {
    std::optional<int> Stored;
    std::optional<bool> EditorDefault;
    bool On;
  } cases[] = {{std::nullopt, std::nullopt, true}, {std::nullopt, false, false}, {1, false, true},
               {0, true, false},                  {2, std::nullopt, false}};
  for (const auto& c : cases) {
    // Creation writes the setting back, so without this the second case would find the 1 saved by
    // the first and never reach its editor default.
    PlayerPrefs::DeleteAll();
    if (c.Stored) PlayerPrefs::SetInt(SoundController::SAVE_KEY, *c.Stored);
    PlayerPrefs::Save();
    const SoundController& sound = Start(c.EditorDefault);
    const std::string label = "stored " + std::to_string(c.Stored.value_or(-99));
    EXPECT_EQ(sound.IsSoundEnabled(), c.On) << label;
    EXPECT_EQ(Committed(), c.On ? 1 : 0) << label << ": written back and saved";
  }
}

TEST_F(Sound, EffectsTakeTheFirstFreeSourceElseCutARandomOne) {
  SoundController& sound = Start();
  sound.OnClick();
  sound.OnEnemyHit();
  EXPECT_EQ(Source("A").GetClip(), Clip("_click"));
  EXPECT_EQ(Source("B").GetClip(), Clip("_hit"));
  EXPECT_FLOAT_EQ(Source("A").GetVolume(), 0.5f);

  // No frame has run since the two effects began, so both sources are busy. Which one is cut is
  // random, hence the test accepts either but not both.
  sound.OnLevelWin();
  const bool cutA = Source("A").GetClip() == Clip("_levelWin");
  const bool cutB = Source("B").GetClip() == Clip("_levelWin");
  EXPECT_NE(cutA, cutB) << "exactly one playing sound is cut";
  EXPECT_TRUE(Source("A").IsPlaying());
  EXPECT_TRUE(Source("B").IsPlaying());

  // B is still playing whichever source was cut above, so the choice is no longer random.
  Source("A").Stop();
  sound.OnPlayerHit();
  EXPECT_EQ(Source("A").GetClip(), Clip("_playerHit")) << "the one free source";
}

TEST_F(Sound, WithSoundOffNothingStartsAndTheSettingSurvivesARestart) {
  SoundController& sound = Start();
  sound.ToggleSound();
  EXPECT_FALSE(sound.IsSoundEnabled());
  // The test never calls Save itself, so this shows that the toggle commits the setting at once.
  EXPECT_EQ(Committed(), 0);
  sound.OnClick();
  sound.OnAirStrike();
  EXPECT_FALSE(Source("A").IsPlaying());
  EXPECT_FALSE(Source("Bonus").IsPlaying());

  OpenStore();  // a new run reads the file
  SoundController& again = Start();
  EXPECT_FALSE(again.IsSoundEnabled());
  again.SetSoundEnabled(true);
  EXPECT_EQ(Committed(), 1);
  again.OnFreezeStrike();
  EXPECT_TRUE(Source("Bonus").IsPlaying());
}

TEST_F(Sound, BonusesRestartTheirOwnSource) {
  SoundController& sound = Start();
  sound.OnAirStrike();
  // The first strike is still playing, yet the second takes over the same source instead of
  // looking for a free one.
  sound.OnFreezeStrike();
  EXPECT_EQ(Source("Bonus").GetClip(), Clip("_onFreezeStrike"));
  EXPECT_TRUE(Source("Bonus").IsPlaying());
  EXPECT_FALSE(Source("A").IsPlaying()) << "the effect sources are left alone";
}

TEST_F(Sound, EachHeroShootsWithItsSound) {
  SoundController& sound = Start();
  auto upgrades = std::make_shared<Modules::QX::Data::PlayerUpgrades>();
  // The container is part of the scene, so the binding can only be made after Start.
  Modules::Container::SceneContainer::Instance()->Bind<Modules::QX::Data::PlayerUpgrades>(upgrades);
  using Skin = Modules::QX::Data::PlayerSkinType;
  const struct {
    Skin Hero;
    const char* Field;
  } cases[] = {{Skin::Archer, "_shoot"},
               {Skin::Ninja, "_shoot"},
               {Skin::StormTrooper, "_blasterShoot"},
               {Skin::Magician, "_magicShoot"},
               {Skin::Military, "_rifleShoot"}};
  for (const auto& c : cases) {
    // With both sources free the shot has to land on A. Left playing, they would both be busy by
    // the third hero and a random one would be cut.
    Source("A").Stop();
    Source("B").Stop();
    upgrades->CurrentSkin = c.Hero;  // the run state found once is read at every shot
    sound.OnShoot();
    EXPECT_EQ(Source("A").GetClip(), Clip(c.Field)) << static_cast<int>(c.Hero);
  }
}

TEST_F(Sound, ResultSwitcherPlaysItsSoundAndPassesOn) {
  Start();
  Engine::Ecs::World world;
  using Modules::QX::Flow::SoundSwitcher;
  const struct {
    SoundSwitcher::SoundType Type;
    const char* Field;
  } cases[] = {{SoundSwitcher::SoundType::Win, "_levelWin"}, {SoundSwitcher::SoundType::Loose, "_levelFail"}};
  for (const auto& c : cases) {
    // The win sound of the first case is still on A; without the stop, the second case would play
    // on B and the check of A would fail.
    Source("A").Stop();
    Source("B").Stop();
    Engine::GameObject& root = Engine::SceneManager::GetActiveScene().CreateRoot("Results");
    Engine::GameObject& panel = Engine::CreateChild(root.GetTransform(), "Panel");
    // The panel starts hidden, so finding it active later proves that the chain reached the second
    // switcher.
    panel.SetActive(false);
    auto& screen = root.AddComponent<Modules::UICore::ECSUIScreen>();
    auto& switcher = root.AddComponent<SoundSwitcher>();
    switcher.SetSoundType(c.Type);
    auto& active = root.AddComponent<Modules::UICore::ActiveSwitcher>();
    active.SetScreen(&panel);
    // The sound switcher comes first: the panel is shown only if it hands control on to the next
    // one.
    screen.SetShowSwitchersChain({&switcher, &active});
    screen.Init(world, world.NewEntity(), 2, 0);
    screen.Show();
    EXPECT_EQ(Source("A").GetClip(), Clip(c.Field));
    EXPECT_TRUE(panel.IsActiveSelf()) << "passed on";
  }
}

}  // namespace
