// The first-time hints on the shipped content, in a store that has never seen them: each shows
// once, pauses play while an in-round one shows, is stored, and a later start shows it no more.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/screens/TalentsUI.h"
#include "game/screens/tutorial/Components.h"
#include "game/screens/tutorial/TutorialFadeComponent.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;
namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

constexpr int PlayScreen = 1;  // MainLayer

// Fixture for hints that are still due. Its helpers set up a short round, stand a ladder at the
// wall and read the pause, the kills and the stored flags, so the tests can follow one hint from
// showing to being stored and then restart to see it stay away.
class Hints : public LobbyScreens {
 protected:
  // Set in the constructor because gtest runs it before SetUp, so whatever the base class starts
  // already sees both flags.
  Hints() {
    _keepWaves = true;
    _hintsSeen = false;
  }

  // From the lobby, play of the first world's level 2 with one walker, who comes to be shot.
  void PlayWithOneWalker() {
    // The wave list is replaced before the tap that starts play, and world 1, level 2 must match
    // the level the test opened with StartInLobby(0, 0, 2). Call it again after a restart, as the
    // first test does.
    Data::SpawnWave wave;
    wave.Position = Data::SpawnerType::Center;
    wave.Enemy = Data::EnemyTypes::Simple;
    wave.SpawnCount = 1;
    wave.NextWaveWaitTime = 30.0f;
    ScenarioConfigs::Find<Data::LevelsConfig>()->GetConfig(1, 2)->Waves = {wave};
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
  }
  // Play counts as paused while at least one entity carries the tag.
  bool Paused() { return Count<Modules::QX::Flow::PlayerPausedTag>() > 0; }
  int Kills() { return Session().Summary()["kills"].get<int>(); }
  bool StoredOnDisk(const char* key) { return OnDisk()->HasKey(key); }

  // A shipped ladder raised against the wall at `x`, as its carrier would leave it.
  void RaiseLadder(float x) {
    Engine::GameObject& carrier = Engine::Instantiate(*Engine::Templates::Find("templates/enemies/Ladder"));
    Engine::Transform* ladder = carrier.GetTransform().Find("Ladder");
    // The ladder is detached before the carrier is destroyed, so that it does not go with its
    // parent. No frame runs inside this helper: the next Step finds the ladder spawned, placed and
    // tagged together.
    ASSERT_NE(ladder, nullptr);
    ladder->SetParent(nullptr);
    Engine::DestroyImmediate(&carrier);
    Engine::Ecs::World& world = World();
    const Engine::Ecs::Entity entity = world.NewEntity();
    ladder->GetGameObject().GetComponent<Enemies::LadderTemplate>()->Spawn(entity, world);
    ladder->SetPosition({x, 0.0f, -3.9f});
    world.GetPool<Enemies::LadderActiveTag>().Add(entity);
  }
  Engine::GameObject* Arrow() {
    for (const Engine::Ecs::Entity e : World().Filter<Modules::QX::Tutorial::Arrow>().End())
      return World().GetPool<Modules::QX::Tutorial::Arrow>().Get(e).Visual.Get();
    return nullptr;
  }
};

TEST_F(Hints, TheFirstKillPausesPlayForItsHintOnceAndNeverAgain) {
  StartInLobby(0, 0, 2);
  PlayWithOneWalker();
  EXPECT_FALSE(Active(MainLayer, PlayScreen, "FirstKillHint"));
  ASSERT_TRUE(RunUntil([this] { return Active(MainLayer, PlayScreen, "FirstKillHint"); }, 40 * 60));
  EXPECT_EQ(Kills(), 1);
  EXPECT_TRUE(StoredOnDisk("qx_tutorial_first_kill"));
  // The hint is visible one frame before the pause is checked, hence the extra step; the end of
  // the pause gets two.
  Step();
  EXPECT_TRUE(Paused());
  // Three seconds of fading in, holding and fading out, on real time while play stands still.
  int frames = 0;
  // The predicate counts its own calls, so at 60 frames a second three seconds give 180, and 177
  // to 183 pass.
  ASSERT_TRUE(RunUntil([&] { return ++frames, !Active(MainLayer, PlayScreen, "FirstKillHint"); }, 4 * 60));
  EXPECT_NEAR(frames, 3 * 60, 3);
  Step(2);
  EXPECT_FALSE(Paused());

  RestartGame();
  ASSERT_TRUE(RunUntilLobby());
  PlayWithOneWalker();
  // This waits for the kill itself, since no hint is expected to wait for; the two steps after it
  // leave room for a hint or a pause to appear.
  ASSERT_TRUE(RunUntil([this] { return Kills() == 1; }, 40 * 60));
  Step(2);
  EXPECT_FALSE(Active(MainLayer, PlayScreen, "FirstKillHint"));
  EXPECT_FALSE(Paused());
}

TEST_F(Hints, TheFirstLadderAgainstTheWallGetsTheArrowAndTheHintOnce) {
  PlayerPrefs::SetInt("qx_tutorial_first_kill", 1);  // the walker's death must not pause play too
  StartInLobby(0, 0, 2);
  PlayWithOneWalker();
  ASSERT_NE(Arrow(), nullptr) << "the level carries the hint's arrow";
  EXPECT_FALSE(Arrow()->IsActiveInHierarchy());
  RaiseLadder(2.0f);
  Step();
  EXPECT_TRUE(Active(MainLayer, PlayScreen, "FirstLadderHint"));
  ASSERT_TRUE(Arrow()->IsActiveInHierarchy());
  const glm::vec3 at = Arrow()->GetTransform().GetPosition();
  // The ladder's foot is at x 2, y 0, so the arrow's height of 3 is the offset alone.
  EXPECT_NEAR(at.x, 2.0f, 1e-3f);
  EXPECT_NEAR(at.y, 3.0f, 1e-3f) << "above the ladder's foot by the configured offset";
  EXPECT_TRUE(StoredOnDisk("qx_tutorial_first_ladder"));
  Step();
  EXPECT_TRUE(Paused());
  ASSERT_TRUE(RunUntil([this] { return !Active(MainLayer, PlayScreen, "FirstLadderHint"); }, 3 * 60));
  EXPECT_FALSE(Arrow()->IsActiveInHierarchy());
  Step(2);
  EXPECT_FALSE(Paused());

  RaiseLadder(-2.0f);
  // The first ladder had its hint after one step and its pause after two, so two steps would
  // reveal either.
  Step(2);
  EXPECT_FALSE(Active(MainLayer, PlayScreen, "FirstLadderHint")) << "shown once";
  EXPECT_FALSE(Paused());
}

TEST_F(Hints, TheLobbyPointsToTheTalentsOnceTheCoinsSufficeAndOnlyOnce) {
  // 499 and later 500 coins stand on both sides of the threshold. A hint not shown must not be
  // stored either, or it would be lost for the second start.
  StartInLobby(/*coins=*/499);
  Step(3);
  EXPECT_FALSE(Active(PanelLayer, 0, "TalentsHint")) << "one coin short";
  EXPECT_FALSE(StoredOnDisk("qx_tutorial_first_lobby_open"));

  PlayerPrefs::SetInt("c_wallet_0", 500);
  // Saved before the restart so that the next start reads 500 coins.
  PlayerPrefs::Save();
  RestartGame();
  // The restarted session needs the fixture's finger again for the taps below; the last restart
  // goes without, as nothing is tapped after it.
  Session().SetPointerSource(&_finger);
  ASSERT_TRUE(RunUntilLobby());
  ASSERT_TRUE(RunUntil([this] { return Shows(PanelLayer, 0); }, 5));
  Step(30);
  EXPECT_TRUE(Active(PanelLayer, 0, "TalentsHint"));
  EXPECT_TRUE(StoredOnDisk("qx_tutorial_first_lobby_open"));
  ASSERT_TRUE(Tap(PanelLayer, 0, "TalentsHint/Bubble"));
  EXPECT_TRUE(Shows(MainLayer, TalentsScreen)) << "the hint leads to the talents";

  // Its walk-through: the rank under the dimming, the first talent three seconds later, then
  // the talent's popup in the light.
  Modules::QX::Tutorial::TutorialFadeComponent* fade = nullptr;
  ASSERT_TRUE(Modules::Container::SceneContainer::Instance()->SafeGetComponent(fade));
  EXPECT_TRUE(Active(MainLayer, TalentsScreen, "Tutorial/StepOne"));
  EXPECT_TRUE(fade->IsShown());
  Step(3 * 60);
  EXPECT_FALSE(Active(MainLayer, TalentsScreen, "Tutorial/StepOne"));
  ASSERT_TRUE(Active(MainLayer, TalentsScreen, "Tutorial/StepTwo"));
  auto* talents = Screen(MainLayer, TalentsScreen)->GetGameObject()->GetComponent<Modules::QX::PlayerTalents::UI::TalentsUI>();
  ASSERT_NE(talents, nullptr);
  talents->GetFirstIcon()->GetButton()->Press();
  Step(2);
  EXPECT_TRUE(Active(MainLayer, TalentsScreen, "Tutorial/StepThree"));
  EXPECT_FALSE(fade->IsShown());
  ASSERT_TRUE(Tap(MainLayer, TalentsScreen, "Tutorial/StepThree/Close"));
  EXPECT_FALSE(Active(MainLayer, TalentsScreen, "Tutorial"));

  RestartGame();
  ASSERT_TRUE(RunUntilLobby());
  ASSERT_TRUE(RunUntil([this] { return Shows(PanelLayer, 0); }, 5));
  // The same wait that was enough for the hint to appear before. No talent is bought above, so the
  // coins still suffice and only the stored flag keeps the hint away.
  Step(30);
  EXPECT_FALSE(Active(PanelLayer, 0, "TalentsHint"));
}

}  // namespace
