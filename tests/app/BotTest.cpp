// The bot player on the real content, headless: it gets from the lobby into play with its own
// taps, walks the hero to a climbing enemy with the on-screen stick and stands still there, and
// everything it does reaches the game as pointer input: the event system receives exactly the
// bot's script, and replaying that script without the bot plays the same run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/bot/Bot.h"
#include "app/bot/BotView.h"
#include "app/bot/GameWorld.h"
#include "app/session/RunObserver.h"
#include "app/session/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "framework/playerlevel/StoredArrays.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/enemies/Components.h"
#include "game/flow/OnNextLevelEnter.h"

namespace {

namespace fs = std::filesystem;

// The lobby opens at about 2.5 s; the bot settles for a moment before it taps.
constexpr int FramesToPlayFromTheLobby = 600;
constexpr int ReplayFrames = 1500;
// The first start plays level 1 at once, at about 1.5 s.
constexpr int FramesToFirstPlay = 300;
constexpr int FramesToWalkThreeMetres = 180;

class BotSession : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const fs::path& dir : _dirs) fs::remove_all(dir);
  }

  // A session whose store says the game has been started before, so the lobby opens and waits
  // for a tap; or, `lobby` false, the very first start, which plays at once.
  std::unique_ptr<Lanternfold::Session> Make(bool bot, bool lobby = true) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::temp_directory_path() / ("lf-bot-" + std::to_string(getpid()) + "-" + test->name() +
                                                      "-" + std::to_string(_dirs.size()));
    fs::remove_all(dir);
    _dirs.push_back(dir);
    Lanternfold::SessionOptions options;
    options.DataDir = dir;
    options.ContentDir = fs::path(LF_SOURCE_DIR) / "content";
    options.EchoLog = false;
    options.Bot = bot;
    auto session = std::make_unique<Lanternfold::Session>(options);
    if (lobby) Engine::Prefs::PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
    return session;
  }

  static bool InPlay() {
    Engine::Ecs::World* world = Lanternfold::Bot::FindGameWorld();
    return world != nullptr && world->Filter<Modules::States::GamePlayState>().End().GetEntitiesCount() > 0;
  }

  std::vector<fs::path> _dirs;
};

TEST_F(BotSession, TapsFromTheLobbyIntoPlay) {
  auto session = Make(true);
  session->Boot();
  int firstTapFrame = -1;
  int playFrame = -1;
  for (int frame = 0; frame < FramesToPlayFromTheLobby && playFrame < 0; ++frame) {
    session->Step();
    if (firstTapFrame < 0 && session->GetBot()->Stats().Taps > 0) firstTapFrame = frame;
    if (InPlay()) playFrame = frame;
  }
  ASSERT_GE(playFrame, 0) << "the bot never got the round started";
  ASSERT_GE(firstTapFrame, 0);
  EXPECT_LT(firstTapFrame, playFrame) << "play started before the bot tapped: the lobby did not wait";
  EXPECT_EQ(session->Observer().RoundsWon() + session->Observer().RoundsLost(), 0);

  const nlohmann::json summary = session->Summary();
  EXPECT_GE(summary["bot"]["taps"], 1);
  EXPECT_EQ(summary["errors"], 0);
}

// On its first lobby visit the bot shops: the hero's level while the upgrade pulses (the second
// step needs rank 2), every talent its coins cover at rank 1, and then it goes on to play.
TEST_F(BotSession, ShopsInTheLobbyForWhatItCanAfford) {
  auto session = Make(true);
  Engine::Prefs::PlayerPrefs::SetInt("c_wallet_0", 1000);
  session->Boot();
  bool played = false;
  for (int frame = 0; frame < 2 * FramesToPlayFromTheLobby && !played; ++frame) {
    session->Step();
    played = InPlay();
  }
  ASSERT_TRUE(played) << "the bot never got from the shops into play";
  EXPECT_EQ(Modules::PlayerLevel::StoredArrays::GetIntArray("zd_wall_player_heroes_levels"),
            (std::vector<int>{2, 0, 0, 0, 0}));
  EXPECT_EQ(Engine::Prefs::PlayerPrefs::GetInt("zd_wall_player_last_bought_talent", -5), 1);
  EXPECT_EQ(Engine::Prefs::PlayerPrefs::GetInt("zd_wall_player_last_bought_rank_talent", -1), -1)
            << "the first rank talent needs rank 2";
  EXPECT_EQ(Engine::Prefs::PlayerPrefs::GetInt("c_wallet_0", 0), 1000 - 150 - 100 - 200);
  EXPECT_EQ(session->Summary()["errors"], 0);
}

class BotSteers : public BotSession, public ::testing::WithParamInterface<float> {};

// An enemy on the climb beside the hero, on either side: the bot walks the hero there with the
// stick and lets go once it stands on it.
TEST_P(BotSteers, TheHeroToAClimbingEnemyAndStandsOnIt) {
  auto session = Make(true, false);
  session->Boot();
  Lanternfold::Bot::BotView view;
  glm::vec3 hero{0.0f};
  const auto heroInPlay = [&] {
    Engine::Ecs::World* world = Lanternfold::Bot::FindGameWorld();
    if (world == nullptr || !InPlay()) return false;
    view.SetWorld(*world);
    return view.FindHero(hero);
  };
  for (int frame = 0; frame < FramesToFirstPlay && !heroInPlay(); ++frame) session->Step();
  ASSERT_TRUE(heroInPlay()) << "no round started";

  // Made between frames; only its view and the climb mark matter to the bot.
  Engine::GameObject& climber = Engine::SceneManager::GetActiveScene().CreateRoot("Climber");
  const glm::vec3 target = hero + glm::vec3(GetParam(), 0.0f, 0.0f);
  climber.GetTransform().SetPosition(target);
  Engine::Ecs::World& world = *Lanternfold::Bot::FindGameWorld();
  const Engine::Ecs::Entity enemy = world.NewEntity();
  world.GetPool<Modules::QX::Enemies::Enemy>().Add(enemy);
  world.GetPool<Modules::QX::Enemies::Climbing>().Add(enemy);
  world.GetPool<Modules::ViewHub::OrvaneView>().Add(enemy) = {&climber, &climber.GetTransform()};

  const auto groundDistance = [&] {
    view.SetWorld(world);
    view.FindHero(hero);
    return glm::length(glm::vec2(target.x - hero.x, target.z - hero.z));
  };
  int frames = 0;
  while (frames < FramesToWalkThreeMetres && groundDistance() >= Lanternfold::Bot::Bot::ArriveDistance) {
    session->Step();
    ++frames;
  }
  EXPECT_LT(groundDistance(), Lanternfold::Bot::Bot::ArriveDistance) << "the hero did not get there";
  EXPECT_GE(session->GetBot()->Stats().Drags, 1);

  session->Run(5);
  EXPECT_FALSE(Engine::UI::EventSystem::Current().IsPointerHeld()) << "the bot keeps walking on the spot";
  EXPECT_LT(groundDistance(), Lanternfold::Bot::Bot::LeaveDistance);
  world.DelEntity(enemy);
}

INSTANTIATE_TEST_SUITE_P(Sides, BotSteers, ::testing::Values(3.0f, -3.0f),
                         [](const ::testing::TestParamInfo<float>& param) {
                           return std::string(param.param > 0.0f ? "PlusX" : "MinusX");
                         });

TEST_F(BotSession, TheInputPathReceivesTheBotsScriptAndAReplayPlaysTheSameRun) {
  auto session = Make(true);
  session->Boot();
  const Engine::UI::EventSystem& events = Engine::UI::EventSystem::Current();
  std::vector<Engine::Input::PointerSample> received;
  for (int frame = 0; frame < ReplayFrames; ++frame) {
    session->Step();
    received.push_back({events.IsPointerHeld(), events.GetPointerPosition()});
  }
  Engine::Input::ScriptedPointer script = session->GetBot()->Script();
  ASSERT_GE(session->GetBot()->Stats().Taps, 1) << "a run without taps shows nothing";
  for (int frame = 0; frame < ReplayFrames; ++frame) {
    ASSERT_EQ(received[static_cast<std::size_t>(frame)], script.Sample(frame)) << "frame " << frame;
  }
  nlohmann::json played = session->Summary();
  session.reset();

  auto replay = Make(false);
  replay->SetPointerSource(&script);
  replay->Boot();
  replay->Run(ReplayFrames);
  nlohmann::json replayed = replay->Summary();
  replay.reset();

  played.erase("bot");
  EXPECT_EQ(replayed, played) << "the bot reached the game other than through the pointer";
}

}  // namespace

namespace {

// The first level-up of a fresh game comes within the first round's kills; the bot takes the
// free card, buys the others with the videos on offer, and goes on playing.
constexpr int FramesToTheFirstChoiceAndBack = 60 * 60;

int TakenLevels() {
  int taken = 0;
  const std::vector<int>& levels = Modules::QX::Data::PlayerDataSerializer::GetBonuses();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The plain wall is every run's, not a pick.
    if (i != static_cast<std::size_t>(Modules::QX::Data::PlayerUpgradeType::StrongWall)) taken += levels[i];
  }
  return taken;
}

TEST_F(BotSession, PicksTheFreeAndTheRewardedUpgradesAtALevelUpAndPlaysOn) {
  auto session = Make(true, false);
  session->Boot();
  bool picked = false;
  bool playsOn = false;
  for (int frame = 0; frame < FramesToTheFirstChoiceAndBack && !playsOn; ++frame) {
    session->Step();
    picked = picked || TakenLevels() > 0;
    playsOn = picked && InPlay() && Engine::Time::TimeScale() > 0.0f && TakenLevels() >= 3;
  }
  ASSERT_TRUE(picked) << "no upgrade was picked";
  EXPECT_TRUE(playsOn) << TakenLevels() << " levels taken; the round did not go on";
  EXPECT_EQ(session->Summary()["errors"], 0);
}

}  // namespace
