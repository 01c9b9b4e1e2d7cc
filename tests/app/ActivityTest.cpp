// Every built system of the root list finds something to act on in the shipped game: a seeded
// bot plays a short session in each world, started there through a prepared store, while the game
// group counts per member the runs in which it read a filter that had members. A built system
// that never acts in any world is a system whose filter the shipped content never matches (a
// template without the component it needs, a trigger on the wrong layer), unless it stands in the
// list below with the reason such a session cannot reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/session/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/playerlevel/StoredArrays.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerTypes.h"
#include "game/flow/GameGroup.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/flow/RootList.h"

namespace {

namespace fs = std::filesystem;
using Modules::QX::Flow::GameGroup;

constexpr int LevelsPerWorld = 15;
constexpr int Worlds = 5;

using Modules::QX::Data::PlayerUpgradeType;

// The allies' cards, taken whenever drawn: the cannon, the raised and the thrown knights.
const std::vector<PlayerUpgradeType> kAllies{PlayerUpgradeType::Cannon, PlayerUpgradeType::Necromancy,
                                             PlayerUpgradeType::Catapult};
// For the hero that stands still and takes the climbers' blows: the shield, and the drone.
const std::vector<PlayerUpgradeType> kGuards{PlayerUpgradeType::Shield, PlayerUpgradeType::Drone};
struct WorldStart {
  int World;
  int Wave;  // a checkpoint, where the start puts play anyway
  int Frames;
  bool Shopper = false;  // holds coins, rank experience and rank talents (see PrepareStore)
  // A hero of its own (bought to level 1) with the SuperAttack rank talent, so that the bot
  // fires that hero's ultimate; -1 keeps the first hero.
  int Hero = -1;
  // Above 0: the store holds this much cached health and no earlier start, so play opens at once
  // with it (the lobby would heal the hero to full).
  float CachedHP = 0.0f;
  std::string_view RewardedVideos = "rewarded";
  bool Stays = false;  // never leaves a round, so that won rounds climb the world's levels
  // Which upgrade cards the bot takes when drawn; empty: the first card, as a plain bot does.
  const std::vector<PlayerUpgradeType>* Picks = nullptr;
  bool StandsStill = false;  // the bot leaves the stick alone: climbers get through
};

// Long enough in each world to play a round or two from the lobby through the roulette; each
// starts at a checkpoint whose level sends that world's special kinds (catapult and flyers,
// snowballs, the barrel mini-boss, the magician, the elephant). A world's first level opens with
// Glory's pick. The shoppers fire the Archer's ultimate, buy hero levels and barrels; two other
// sessions play the Magician (the thrown projectile and its burn) and the StormTrooper (the
// laser). The second shopper buys barrels, and it and the session that stays in Snow from its
// last checkpoint until the boss level take the allies' cards. In one session the bot leaves the
// hero standing in the middle of the wall and takes the shield and the drone, so that the
// climbers' blows land on a shield. The first one opens play at once with a hero of 1 health and
// no videos: the first blow that lands kills it, and the round is lost.
constexpr int Magician = 3;
constexpr int StormTrooper = 1;
const WorldStart kStarts[] = {
    {1, 13, 3600, false, -1, 1.0f, "no_video"},
    {1, 13, 6000, true},
    {2, 7, 6000, false, Magician},
    {3, 7, 6000, false, StormTrooper},
    {4, 7, 6000},
    {5, 7, 6000},
    {1, 1, 2400, true, -1, 0.0f, "rewarded", false, &kAllies},
    {5, 13, 9000, false, -1, 0.0f, "rewarded", false, &kGuards, true},
    {2, 13, 12000, false, -1, 0.0f, "rewarded", true, &kAllies},
};

struct Exception {
  int Position;
  std::string_view Reason;
};

// Built systems that such a session cannot make act, each with why.
const Exception kExceptions[] = {
    {2, "a world opens when its last level is won; from the last checkpoint that is three won rounds away"},
    {7, "nothing in the game gives an entity DestroyAfterTime; timed destruction uses DestroyTag"},
    {11, "tests the level's spawn by its count and writes the hero levels into the run state: no filter pass "
         "or membership change for the check to see"},
    {13, "reads the pointer signals by their count and writes the stick through its stored entity: no filter "
         "pass or membership change for the check to see"},
    {54, "shoots only with a drone, which comes with the Drone card; no session's picks here take it"},
    {55, "flies only a drone, which comes with the Drone card; no session's picks here take it"},
    {66, "drops a barrel the hero holds; the shopper that buys barrels here, on world 1's first level, never "
         "stands at one long enough"},
    {68, "sees only a RoundFailedState entered from outside the run (a state button); the loss made at 140 has "
         "lost its StateEnter before 68 runs again"},
    {103, "bursts a cannon ball that has ended; the bot takes the Cannon card only late in a session, and no "
          "ball it fires ends before the session stops"},
    {104, "nothing in the game shows the boost panel, so no air strike is bought"},
    {105, "a revive needs a video; the one hero that dies in these sessions has none, and heroes with videos "
          "level up past the first blow's reach"},
    {110, "no enemy's blow lands on a knight in these sessions: the walkers the knights take fall to the knights "
          "and the hero first, or head for a ladder and never turn on them"},
    {111, "no summoning kind lived to its summon moment in these sessions"},
    {112, "raises knights only while the Necromancy upgrade is owned; the bot's picks in these sessions never take it"},
    {118, "the talents walk-through starts from the lobby hint's own button; the bot reaches the talents through "
          "the lobby's talents button"},
    {130, "no knight dies in these sessions: none is struck (see 110), meets a rolling snowball or strikes a boss"},
    {131, "reads its signal by its count and writes the bought hero levels to the store: no filter pass or "
          "membership change for the check to see (the shoppers buy hero levels)"},
    {132, "nothing in the game shows the boost panel, so no frost is bought"},
    {137, "nothing in the game asks for the get-skin offer: no code adds skin-unlocker progress"},
    {138, "no enemy carries a key, and no key wallet is shown for a new one"},
    {139, "nothing in the game opens the chest game, and a level spawn only resets its count"},
    {150, "RestartRoundState comes only from a state button set to it, and no shipped screen holds one"},
};

// The game group of the running game scene, or null between scenes.
GameGroup* FindGameGroup(Engine::Ecs::Systems& group) {
  for (Engine::Ecs::ISystem* member : group.GetAllSystems()) {
    if (auto* game = dynamic_cast<GameGroup*>(member)) return game;
    if (auto* nested = dynamic_cast<Engine::Ecs::Systems*>(member)) {
      if (GameGroup* game = FindGameGroup(*nested)) return game;
    }
  }
  return nullptr;
}

GameGroup* FindGameGroup() {
  if (Engine::SceneManager::GetSceneCount() == 0) return nullptr;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    const auto* startup = root->GetComponent<Modules::Ecs::EcsStartup>();
    if (startup != nullptr && startup->GetMainSystems() != nullptr) {
      if (GameGroup* game = FindGameGroup(*startup->GetMainSystems())) return game;
    }
  }
  return nullptr;
}

// The store of a player who has reached `start.Wave` of `start.World` and has started the game
// before, so the lobby opens and waits for the bot's tap. A shopper holds coins for the bot to
// spend in the lobby and in play, the rank experience that hero levels ask for, and the rank
// talents up to Glory (Inspire and Glory among them). A session with a hero of its own holds that
// hero and SuperAttack. A session with cached health has not started before.
constexpr int Coins = 20000;
constexpr int RankExp = 1000;
constexpr int LastBoughtRankTalent = 4;
constexpr int SuperAttackTalent = 0;  // the first rank talent of the shipped list
constexpr std::size_t Heroes = 5;

void PrepareStore(const WorldStart& start) {
  namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
  using Modules::QX::Data::PlayerDataSerializer;
  if (start.CachedHP > 0.0f) {
    PlayerPrefs::SetFloat(PlayerDataSerializer::PLAYER_HP_SAVE_KEY, start.CachedHP);
  } else {
    PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
  }
  if (start.Shopper) {
    PlayerPrefs::SetInt("c_wallet_0", Coins);
    PlayerPrefs::SetInt(PlayerDataSerializer::PLAYER_RANK_EXP_SAVE_KEY, RankExp);
    PlayerPrefs::SetInt("zd_wall_player_last_bought_rank_talent", LastBoughtRankTalent);
  }
  if (start.Hero >= 0) {
    PlayerPrefs::SetInt("zd_wall_player_last_bought_rank_talent", SuperAttackTalent);
    PlayerPrefs::SetInt("zd_wall_player_skin", start.Hero);
    std::vector<int> levels(Heroes, 0);
    levels[0] = 1;
    levels[static_cast<std::size_t>(start.Hero)] = 1;
    Modules::PlayerLevel::StoredArrays::SetIntArray("zd_wall_player_heroes_levels", levels);
  }
  PlayerPrefs::SetInt("zd_current_world_numeric", start.World);
  PlayerPrefs::SetInt("zd_current_level", (start.World - 1) * LevelsPerWorld + start.Wave - 1);
  std::vector<int> waves(Worlds + 1, 0);
  for (int world = 1; world < start.World; ++world) waves[static_cast<std::size_t>(world)] = LevelsPerWorld;
  waves[static_cast<std::size_t>(start.World)] = start.Wave;
  Modules::PlayerLevel::StoredArrays::SetIntArray("zd_wall_player_worlds_data", waves);
}

TEST(ShippedSystems, EveryBuiltSystemActsInABotSessionOfEveryWorld) {
  std::map<int, int> activeRuns;  // root position -> runs in which it acted, over every session
  std::map<int, int> errors;      // world -> errors logged
  Engine::Ecs::Systems::SetActivityRecording(true);
  for (const WorldStart& start : kStarts) {
    const fs::path dir = fs::temp_directory_path() / ("lf-activity-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(start.World));
    fs::remove_all(dir);
    {
      Lanternfold::SessionOptions options;
      options.DataDir = dir;
      options.ContentDir = fs::path(LF_SOURCE_DIR) / "content";
      options.EchoLog = false;
      options.Bot = true;
      options.RewardedVideos = std::string(start.RewardedVideos);
      options.BotHabits.Leaves = !start.Stays;
      if (start.Picks != nullptr) options.BotHabits.Upgrades = *start.Picks;
      options.BotHabits.StandsStill = start.StandsStill;
      options.BotHabits.BuysBarrels = start.Shopper && start.Picks != nullptr;
      options.Seed = static_cast<std::uint32_t>(start.World);
      Lanternfold::Session session(options);
      PrepareStore(start);
      session.Boot();
      std::map<int, int> thisGroup;
      const GameGroup* seen = nullptr;
      for (int frame = 0; frame < start.Frames; ++frame) {
        session.Step();
        GameGroup* game = FindGameGroup();
        if (game == nullptr) continue;
        if (game != seen) {
          // A new game group (the game scene loaded again): bank what the last one counted.
          for (const auto& [position, runs] : thisGroup) activeRuns[position] += runs;
          thisGroup.clear();
          seen = game;
        }
        const std::vector<int>& positions = game->Positions();
        for (std::size_t i = 0; i < positions.size(); ++i) thisGroup[positions[i]] = game->ActiveRuns(i);
      }
      for (const auto& [position, runs] : thisGroup) activeRuns[position] += runs;
      errors[start.World] += session.Summary()["errors"].get<int>();
    }
    fs::remove_all(dir);
  }
  Engine::Ecs::Systems::SetActivityRecording(false);

  std::map<int, std::string_view> excused;
  for (const Exception& exception : kExceptions) excused[exception.Position] = exception.Reason;
  for (const Modules::QX::Flow::RootRow& row : Modules::QX::Flow::RootList()) {
    if (!row.Factory.Built()) continue;
    const bool acted = activeRuns[row.Position] > 0;
    if (excused.contains(row.Position)) {
      EXPECT_FALSE(acted) << row.Position << " " << row.System << " acts now: take it off the list of exceptions";
    } else {
      EXPECT_TRUE(acted) << row.Position << " " << row.System << " never found anything to act on";
    }
  }
  for (const auto& [world, count] : errors) EXPECT_EQ(count, 0) << "errors logged in world " << world;
}

}  // namespace
