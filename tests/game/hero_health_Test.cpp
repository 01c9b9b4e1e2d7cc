// The hero's health, death and revive: SetHP's rules, the maximum worked out anew with the
// cached health carried between levels, enemy blows with their one sound and pulse a frame, the
// death that loses the round when no revive is taken, the revive offer and the revive itself,
// and the checkpoint save with the upgrade replay at every level spawn.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Scheduler.h"
#include "framework/levelspawner/Components.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/uicore/Components.h"
#include "framework/vibro/VibroSettings.h"
#include "game/data/StatsChange.h"
#include "game/flow/RoundFailedTracker.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/MaxPlayerHPUpdate.h"
#include "game/hero/PlayerDataSaver.h"
#include "game/hero/PlayerDestroyer.h"
#include "game/hero/PlayerHittedProcessing.h"
#include "game/hero/PlayerReviveProcessing.h"
#include "game/progression/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/PlayerReviveUI.h"
#include "tests/game/hero_entity_Fixture.h"

namespace HeroLifeTests {
namespace {

using Data::PlayerDataSerializer;
using Modules::UICore::ShowScreenTag;

// The cache value for no carried health. The fixture stores it before each test, and a hero given
// it ends at full health.
constexpr float NON_HP = PlayerDataSerializer::NON_HP;

// Helpers that read what the systems asked for: screens, pauses and pulses. Pause signals are gone
// after endFrame.Run(), so cases that check them call group.Run() alone and read first. Screen
// requests are not removed there and stay until a case deletes them.
class HeroHealth : public HeroWorld {
 protected:
  // Counts instead of answering yes or no, so a screen asked for twice in one run fails a check
  // for 1.
  int Screens(int layer, int id) {
    int count = 0;
    auto& requests = world.GetPool<ShowScreenTag>();
    for (const Entity entity : world.Filter<ShowScreenTag>().End()) {
      const ShowScreenTag& request = requests.Get(entity);
      count += request.Layer == layer && request.ID == id ? 1 : 0;
    }
    return count;
  }
  // Returns the values and not just their number, so one comparison checks that a single signal
  // was raised and whether it pauses or resumes.
  std::vector<bool> Pauses() {
    std::vector<bool> pauses;
    auto& signals = world.GetPool<Flow::SetPauseSignal>();
    for (const Entity entity : world.Filter<Flow::SetPauseSignal>().End()) pauses.push_back(signals.Get(entity).SetPause);
    return pauses;
  }
  // Counts over the whole call log, so the number grows through a test: a second pulse is expected
  // as 2. Log entries without an "api" key count as no pulse.
  int HapticPulses() {
    int pulses = 0;
    for (const auto& entry : callLog.Entries()) pulses += entry.value("api", "") == "haptic" ? 1 : 0;
    return pulses;
  }
  void SetRewardedVideo(bool available) {
    Engine::Services::AdsSdkSettings settings;
    settings.Rewarded = available ? Engine::Services::RewardedOutcome::Rewarded : Engine::Services::RewardedOutcome::NoVideo;
    ads.SetSettings(settings);
  }
};

// The cases follow one another on the same hero. With a maximum of 100, 150 is cut to 100, while
// -25 is kept as it is: there is no lower clamp, so code that tests for death must compare with
// zero or below, not equality.
TEST_F(HeroHealth, SetHPClampsFromAboveOnlyAndShowsTheBarBelowTheMaximum) {
  const Entity hero = BareHero({0.0f, 4.0f, 0.0f}, 100.0f);
  struct Case {
    float Given, Current;
    bool BarShown;
  };
  for (const Case& c : std::vector<Case>{{NON_HP, 100, false}, {150, 100, false}, {40, 40, true}, {-25, -25, true}}) {
    PlayerOf(hero).SetHP(c.Given);
    EXPECT_FLOAT_EQ(PlayerOf(hero).CurrentHP, c.Current) << c.Given;
    EXPECT_EQ(BarOf(hero).GetGameObject()->IsActiveSelf(), c.BarShown) << c.Given;
    Engine::Tween::Default().Update(0.2f, 0.2f);  // the bar slides there in 0.2 s
    // The slider stops at 0 although CurrentHP stays at -25, so the bar can't be used to read the
    // health back.
    EXPECT_FLOAT_EQ(BarOf(hero).GetValue(), std::max(c.Current, 0.0f)) << c.Given;
  }
}

// The maximum is the hero's base plus talents, or the base times the MoreHP factor. With a base of
// 100, talents of 20 give 120, MoreHP level 1 gives 100 * 1.5 = 150, and level 9 reads the last
// factor, 2, for 200. StormTrooper's base is 110, so a cached 130 is cut to 110.
TEST_F(HeroHealth, TheMaximumIsWorkedOutAnewAndTheCachedHealthCarriedUnderIt) {
  Build<Hero::MaxPlayerHPUpdate>();
  // Starts with the placeholder maximum, so the first expected maximum can only come from the
  // system.
  const Entity hero = BareHero({0.0f, 4.0f, 0.0f}, Hero::PlayerTemplate::PlaceholderHP);
  enum Signal { Skin, MoreHPPick, MoreHPReplay };
  struct Case {
    const char* Name;
    float Cached;
    Data::PlayerSkinType Skin;
    int MoreHP;
    float Talents;
    Signal Raised;
    float Max, Current;
  };
  const auto archer = Data::PlayerSkinType::Archer;
  const std::vector<Case> cases = {
      {"nothing carried starts full", NON_HP, archer, 0, 0, Skin, 100, 100},
      {"the health carried from the last level stays", 40, archer, 0, 0, Skin, 100, 40},
      {"talents add to the base", 40, archer, 0, 20, Skin, 120, 40},
      {"a replayed MoreHP level keeps the health", 40, archer, 1, 0, MoreHPReplay, 150, 40},
      {"a MoreHP pick heals to full", 40, archer, 1, 0, MoreHPPick, 150, 150},
      {"a level past the table reads its last factor", 40, archer, 9, 0, MoreHPReplay, 200, 40},
      {"a change of hero clamps to its maximum", 130, Data::PlayerSkinType::StormTrooper, 0, 0, Skin, 110, 110},
      {"a hero outside the five reads Archer", 40, static_cast<Data::PlayerSkinType>(12), 0, 0, Skin, 100, 40},
  };
  for (const Case& c : cases) {
    // Set again for every case, because the run writes its own result back to this cache.
    PlayerDataSerializer::SaveHP(c.Cached);
    upgrades.CurrentSkin = c.Skin;
    upgrades.BonusLevels[Data::PlayerUpgradeType::MoreHP] = c.MoreHP;
    // UpdatePlayerSkin is not in this group, so the test supplies the talent bonus that system
    // would otherwise work out.
    upgrades.StatsChanged = std::make_shared<Modules::QX::PlayerHeroes::StatsChange>();
    upgrades.StatsChanged->HeathChange = c.Talents;
    if (c.Raised == Skin) {
      Mark<Hero::UpdatePlayerSkinSignal>();
    } else {
      // IsLoaded separates a stored level being replayed, which keeps the health at 40, from a
      // fresh pick, which heals to the new maximum of 150.
      world.GetPool<Hero::AddMoreHPSignal>().Add(world.NewEntity()).IsLoaded = c.Raised == MoreHPReplay;
    }
    Run();
    EXPECT_FLOAT_EQ(BarOf(hero).GetMaxValue(), c.Max) << c.Name;
    EXPECT_FLOAT_EQ(PlayerOf(hero).CurrentHP, c.Current) << c.Name;
    EXPECT_FLOAT_EQ(PlayerDataSerializer::GetHP(), c.Current) << c.Name;
  }
}

// Three heroes take blows in one run: 100 - 30 leaves 70, 100 - 100 reaches exactly 0 and already
// counts as death, and the one waiting for a revive is passed over. Two blows land, yet one pulse
// is given.
TEST_F(HeroHealth, EnemyBlowsDuringPlayLowerHealthAndAtZeroAskForDeathWithOnePulseAFrame) {
  Build<Hero::PlayerHittedProcessing>();
  // A static switch that outlives this test's world, so the last line turns it off again.
  Modules::Vibro::VibroSettings::VibroEnabled = true;
  const Entity a = BareHero();
  const Entity b = BareHero();
  const Entity reviving = BareHero();
  world.GetPool<Hero::ReviveInProgressTag>().Add(reviving);
  auto& hits = world.GetPool<Enemies::EnemyHittedSignal>();

  hits.Add(a).Damage = 30.0f;
  hits.Add(b).Damage = 100.0f;
  hits.Add(reviving).Damage = 500.0f;
  Run();  // outside play nothing happens
  EXPECT_FLOAT_EQ(PlayerOf(a).CurrentHP, ArcherHP);
  EXPECT_EQ(HapticPulses(), 0);

  StartPlay();
  // The blows are raised a second time because Run() removed the first ones, although nothing had
  // acted on them.
  hits.Add(a).Damage = 30.0f;
  hits.Add(b).Damage = 100.0f;
  hits.Add(reviving).Damage = 500.0f;
  // The group runs alone here: endFrame would remove the DestroySignal before it could be checked.
  group.Run();
  EXPECT_FLOAT_EQ(PlayerOf(a).CurrentHP, 70.0f);
  EXPECT_FLOAT_EQ(PlayerOf(b).CurrentHP, 0.0f);
  EXPECT_FLOAT_EQ(PlayerOf(reviving).CurrentHP, ArcherHP);
  EXPECT_FALSE(world.GetPool<Flow::DestroySignal>().Has(a));
  EXPECT_TRUE(world.GetPool<Flow::DestroySignal>().Has(b));
  EXPECT_FALSE(world.GetPool<Flow::DestroySignal>().Has(reviving));
  EXPECT_EQ(HapticPulses(), 1);
  endFrame.Run();

  hits.Add(a).Damage = 500.0f;  // more than is left: the health goes below zero
  Run();
  EXPECT_FLOAT_EQ(PlayerOf(a).CurrentHP, -430.0f);
  // One more than before, for the one run with a blow that landed.
  EXPECT_EQ(HapticPulses(), 2);
  Modules::Vibro::VibroSettings::VibroEnabled = false;
}

// The order in Build matters. The blow raises a DestroySignal, PlayerDestroyer turns it into
// PlayerDeadTag, and the tracker turns that into the failed round. Each system sees what the one
// before it left, so a single run is enough; in another order the result would not be there yet.
TEST_F(HeroHealth, ADeathWithoutARevivingVideoLosesTheRoundInTheSameRun) {
  Build<Hero::PlayerHittedProcessing, Hero::PlayerDestroyer, Flow::RoundFailedTracker>();
  SetRewardedVideo(false);
  const Entity hero = BareHero();
  StartPlay();
  world.GetPool<Enemies::EnemyHittedSignal>().Add(hero).Damage = 250.0f;
  group.Run();
  EXPECT_EQ(Count<States::RoundFailedState>(), 1);
  EXPECT_EQ(Count<Hero::PlayerDeadTag>(), 0);  // the tracker took it
  // Layer 0, screen 5 is the request made when a revive is offered.
  EXPECT_EQ(Screens(0, 5), 0);
  // The next attempt starts with full health.
  EXPECT_FLOAT_EQ(PlayerDataSerializer::GetHP(), ArcherHP);
}

// A revive screen with a fixed answer that counts how often it is asked, so a case can also check
// that it was not consulted.
class ReviveOffer : public Modules::QX::Rewarded::PlayerReviveUI {
 public:
  explicit ReviveOffer(bool canShow) : _canShow(canShow) {}
  bool CanShow() override {
    ++Asked;
    return _canShow;
  }
  int Asked = 0;

 private:
  bool _canShow;
};

// A death request becomes either an offer, with the pause and ReviveInProgressTag, or
// PlayerDeadTag, never both. The screen is asked only when a video is ready; without a video even
// an open screen is left alone.
TEST_F(HeroHealth, TheReviveOfferOpensOnlyWithAVideoReadyAndNoReviveTakenOnTheLevel) {
  Build<Hero::PlayerDestroyer>();
  // None means no view entity, Used a screen that refuses, Open one that accepts, and Gone a view
  // entity whose screen has been destroyed.
  enum View { None, Used, Open, Gone };
  struct Case {
    const char* Name;
    bool Video;
    View ReviveView;
    bool Offered;
  };
  const std::vector<Case> cases = {
      {"no video: dead at once", false, Open, false},
      {"a video and no screen yet: the screen is asked for", true, None, true},
      {"a revive already taken on the level: dead at once", true, Used, false},
      {"a video and a screen that may offer", true, Open, true},
      {"a video and a screen destroyed since: dead at once", true, Gone, false},
  };
  StartPlay();
  for (const Case& c : cases) {
    SetRewardedVideo(c.Video);
    // Lives until the end of the pass, longer than the view entity that points at it, which is
    // deleted on the last line of the loop.
    ReviveOffer offer(c.ReviveView == Open);
    Entity view = NullEntity;
    if (c.ReviveView != None) {
      view = world.NewEntity();
      // Destroyed at the end of this block, before the group runs. The view component is then
      // still there without its screen, and that must lead to death and not to an offer, although
      // this screen would have said yes.
      auto gone = std::make_unique<ReviveOffer>(true);
      world.GetPool<Modules::QX::Rewarded::PlayerReviveView>().Add(view).View =
          c.ReviveView == Gone ? gone.get() : &offer;
    }
    const Entity hero = BareHero();
    // Raised by hand, as the system that handles blows is not in this group.
    world.GetPool<Flow::DestroySignal>().Add(hero);
    group.Run();
    EXPECT_EQ(Screens(0, 5), c.Offered ? 1 : 0) << c.Name;
    EXPECT_EQ(world.GetPool<Hero::ReviveInProgressTag>().Has(hero), c.Offered) << c.Name;
    EXPECT_EQ(world.GetPool<Hero::PlayerDeadTag>().Has(hero), !c.Offered) << c.Name;
    EXPECT_EQ(Pauses(), c.Offered ? std::vector<bool>{true} : std::vector<bool>{}) << c.Name;
    // Exactly one question per death. For None and Gone the count stays 0, because this offer was
    // never attached to a view.
    EXPECT_EQ(offer.Asked, c.Video && (c.ReviveView == Used || c.ReviveView == Open) ? 1 : 0) << c.Name;

    // Waiting on the offer, a second death request changes nothing.
    if (c.Offered) {
      // Clears the first pause and death request, so whatever is found after the second run was
      // raised by it.
      endFrame.Run();
      world.GetPool<Flow::DestroySignal>().Add(hero);
      group.Run();
      EXPECT_FALSE(world.GetPool<Hero::PlayerDeadTag>().Has(hero)) << c.Name;
      EXPECT_TRUE(Pauses().empty()) << c.Name;
    }
    endFrame.Run();
    world.DelEntity(hero);
    // endFrame leaves screen requests alone; left here, they would be counted in the next case.
    for (const Entity request : world.Filter<ShowScreenTag>().End()) world.DelEntity(request);
    if (view != NullEntity) world.DelEntity(view);
  }
}

// The enemies cover four places: on the wall, climbing to it, climbing onto a barricade, and
// walking. Only the first two are struck. The barricade climber has the Climbing component as
// well, so OnBarricade has to take precedence.
TEST_F(HeroHealth, ARevivedHeroStandsAtFullHealthAndTheWallIsCleared) {
  Build<Hero::PlayerReviveProcessing>();
  const Entity hero = BareHero();
  PlayerOf(hero).SetHP(-5.0f);
  world.GetPool<Hero::ReviveInProgressTag>().Add(hero);
  const Entity onWall = Enemy({0, 4, 2});
  world.GetPool<Enemies::OnWallTag>().Add(onWall);
  const Entity climbing = Enemy({0, 2, 3});
  world.GetPool<Enemies::Climbing>().Add(climbing);
  const Entity onBarricade = Enemy({0, 1, 5});
  world.GetPool<Enemies::Climbing>().Add(onBarricade);
  world.GetPool<Enemies::OnBarricade>().Add(onBarricade);
  const Entity walking = Enemy({0, 0, 9});

  Mark<Hero::ReviveSignal>();
  group.Run();  // a revive counts only in play
  EXPECT_TRUE(world.GetPool<Hero::ReviveInProgressTag>().Has(hero));
  // Drops the signal that was ignored outside play, so the second attempt rests on its own signal.
  endFrame.Run();

  StartPlay();
  Mark<Hero::ReviveSignal>();
  group.Run();
  EXPECT_FLOAT_EQ(PlayerOf(hero).CurrentHP, ArcherHP);
  EXPECT_FALSE(world.GetPool<Hero::ReviveInProgressTag>().Has(hero));
  // Found by its tag, so the test doesn't fix which entity carries it. It does require the two
  // level tags on that same entity, as the mark belongs to the level on which the revive was
  // taken.
  const Entity revived = world.Filter<Hero::RevivedTag>().End()[0];
  EXPECT_TRUE(world.GetPool<Modules::LevelSpawner::LevelEntityTag>().Has(revived));
  EXPECT_TRUE(world.GetPool<Flow::RemoveOnNextLevelTag>().Has(revived));
  auto& hits = world.GetPool<Hero::HittedSignal>();
  for (const Entity killed : {onWall, climbing}) {
    ASSERT_TRUE(hits.Has(killed));
    // The largest float is used so that the blow exceeds any health an enemy can have. It is
    // assigned and not computed, which is why an exact comparison works.
    EXPECT_EQ(hits.Get(killed).Damage, std::numeric_limits<float>::max());
  }
  EXPECT_FALSE(hits.Has(onBarricade));
  EXPECT_FALSE(hits.Has(walking));
  // The offer paused the game, so the revive has to raise the opposite signal.
  EXPECT_EQ(Pauses(), std::vector<bool>{false});
  EXPECT_EQ(Screens(0, 1), 1);
}

// PlayerDataSaver works with static progression data that outlives each test's world. The fixture
// copies the current world and the wave list before changing them, and the destructor puts them
// back.
class HeroSaver : public HeroWorld {
 protected:
  using ProgressionInfo = Modules::PlayerLevel::ProgressionInfo;

  ~HeroSaver() override {
    ProgressionInfo::CurrentWorld = _world;
    ProgressionInfo::WorldsWaves = _waves;
  }
  HeroSaver() {
    Build<Hero::PlayerDataSaver>();
    // Levels 1 and 4 are the checkpoints. Setting them after Build works because the group was
    // given a pointer to config, not a copy.
    config.SaveProgressWaves = {1, 4};
    Modules::PlayerLevel::ProgressionInfo::NextWorldEachLevel = 15;
    Modules::PlayerLevel::ProgressionInfo::CurrentWorld = 2;
    Modules::PlayerLevel::ProgressionInfo::WorldsWaves.clear();
  }
  // Member initialisers run before the constructor body, so these two copies hold the values from
  // before the fixture's changes. Moving them into the body after the assignments would restore
  // the wrong state.
  const int _world = ProgressionInfo::CurrentWorld;
  const std::vector<int> _waves = ProgressionInfo::WorldsWaves;

  // A signal not marked as a loaded bonus becomes -1, which matches no upgrade type, so a replay
  // that looked like a fresh pick would fail the comparison.
  std::vector<int> Replayed() {
    std::vector<int> replayed;
    auto& signals = world.GetPool<Flow::NewUpgradeSignal>();
    for (const Entity entity : world.Filter<Flow::NewUpgradeSignal>().End()) {
      const Flow::NewUpgradeSignal& signal = signals.Get(entity);
      replayed.push_back(signal.IsLoadBonus ? static_cast<int>(signal.Upgrade) : -1);
    }
    return replayed;
  }
};

// Three separate effects are checked. A spawn on a checkpoint saves, either trigger on level 1
// clears the stored run, and either trigger on any level replays. The first level's spawn does all
// three, while a world change there clears and replays without saving.
TEST_F(HeroSaver, EverySpawnReplaysTheStoredUpgradesACheckpointSavesAndAWorldsFirstLevelClears) {
  std::vector<int> all(Data::PlayerUpgradeTypeCount);
  // The replay is expected for every upgrade type in order, including those at level 0, not just
  // for the one picked below.
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  enum Trigger { Nothing, Spawn, WorldChange };
  struct Case {
    const char* Name;
    int Level;
    Trigger Raised;
    bool Saved, Cleared, Replayed;
  };
  const std::vector<Case> cases = {
      {"no spawn, no world change", 4, Nothing, false, false, false},
      {"a checkpoint level spawned", 4, Spawn, true, false, true},
      {"another level spawned", 3, Spawn, false, false, true},
      {"a world change at another level", 3, WorldChange, false, false, true},
      {"a world change at a world's first level", 1, WorldChange, false, true, true},
      {"a world's first level spawned", 1, Spawn, true, true, true},
  };
  for (const Case& c : cases) {
    Modules::PlayerLevel::ProgressionInfo::UpdateWorldData(2, c.Level);
    // Removes the key an earlier case may have saved. SaveHP on the next line does not create it,
    // so finding the key after the run means the system wrote the checkpoint.
    Engine::Prefs::PlayerPrefs::DeleteAll();
    PlayerDataSerializer::SaveHP(55.0f);
    std::vector<int> picked(Data::PlayerUpgradeTypeCount, 0);
    // One upgrade above zero is enough as a probe: it reads 2 if the stored bonuses were kept and
    // 0 if they were cleared.
    picked[3] = 2;
    PlayerDataSerializer::SaveBonuses(picked);
    const Entity experience = world.NewEntity();
    world.GetPool<Modules::QX::Progression::PlayerExperience>().Add(experience) = {40.0f, 2};
    if (c.Raised == Spawn) Mark<Modules::LevelSpawner::LevelSpawnedSignal>();
    if (c.Raised == WorldChange) Mark<Flow::ChangeWorldSignal>();

    group.Run();
    EXPECT_EQ(Engine::Prefs::PlayerPrefs::HasKey(PlayerDataSerializer::PLAYER_HP_SAVE_KEY), c.Saved) << c.Name;
    EXPECT_EQ(PlayerDataSerializer::GetBonuses()[3], c.Cleared ? 0 : 2) << c.Name;
    const auto& run = world.GetPool<Modules::QX::Progression::PlayerExperience>().Get(experience);
    // A cleared run goes back to level -1, not 0, with no experience points.
    EXPECT_EQ(run.CurrentLevel, c.Cleared ? -1 : 2) << c.Name;
    EXPECT_FLOAT_EQ(run.ExperiencePoints, c.Cleared ? 0.0f : 40.0f) << c.Name;
    EXPECT_EQ(Replayed(), c.Replayed ? all : std::vector<int>{}) << c.Name;

    endFrame.Run();
    // These two signals are not among those endFrame removes, so they are deleted by hand;
    // otherwise the next case would see them as its own trigger.
    for (const Entity signal : world.Filter<Modules::LevelSpawner::LevelSpawnedSignal>().End()) world.DelEntity(signal);
    for (const Entity signal : world.Filter<Flow::ChangeWorldSignal>().End()) world.DelEntity(signal);
    world.DelEntity(experience);
  }
}

}  // namespace
}  // namespace HeroLifeTests
