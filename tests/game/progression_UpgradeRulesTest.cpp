// The rules of the world run's progression, system by system on a bare world: how an upgrade
// signal raises, mirrors and records a level, how the experience thresholds read, and how the
// card draw picks three upgrades from the world's offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data_Fixture.h"
#include "engine/content/Loader.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/StoredArrays.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesAtLevelConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/UpgradeCategoriesConfig.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "game/progression/ChooseBonusUIDecider.h"
#include "game/progression/Components.h"
#include "game/progression/NewUpgradeProcessing.h"
#include "game/progression/PlayerPowerUpChecker.h"
#include "game/progression/PlayerUpgradesInit.h"
#include "game/screens/LevelAndExpUI.h"

namespace {

using namespace Modules::QX::Data;
using namespace Modules::QX::Progression;
using Modules::QX::Flow::NewUpgradeSignal;
using T = PlayerUpgradeType;

// Runs the progression systems by hand on a small world and checks what they leave behind. Upgrade
// signals go in as entities, one run of the system turns them into levels in the run cache, levels
// in the mirror and a pick history, and the follow-up signals are counted. The card draw is called
// directly, first with offers built in the tests and then with the shipped ones. The fixtures
// share the static run cache of PlayerDataSerializer, so each set-up loads it afresh before a test
// changes levels.
class UpgradeSignals : public DataTest::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    At(1, 3);
    PlayerDataSerializer::Load();  // a fresh store: 35 zeros cached
    At(1, 3);
    group.Add<NewUpgradeProcessing>();
    group.Inject(&upgrades);
    group.Init();
    experience = world.NewEntity();
    // The level here is the key under which picks are recorded, which is why the tests read the
    // history at 2.
    world.GetPool<PlayerExperience>().Add(experience) = {10.0f, 2};
  }
  // Each signal gets an entity of its own, so the same type can be sent twice in one frame.
  void Send(T type, bool load = false) { world.GetPool<NewUpgradeSignal>().Add(world.NewEntity()) = {type, load}; }
  void Replay() {
    // The types go out in numeric order, so BladeCircle, number 34, is the last one processed.
    for (int i = 0; i < 35; ++i) Send(static_cast<T>(i), true);
  }
  // One run of the system, then the frame's one-frame signals are counted and dropped.
  void Frame() {
    group.Run();
    heals = Drop<HealSignal>();
    walls = Drop<UpdateWallSignal>();
    money = Drop<AddMoneySignal>();
    moreHP = Drop<Modules::QX::Hero::AddMoreHPSignal>();
    // The upgrade signals go too, or the next frame would apply them a second time.
    Drop<NewUpgradeSignal>();
  }
  template <class C>
  int Drop() {
    // The entities are collected first and deleted afterwards, so the filter is not changed while
    // it is being walked.
    std::vector<Engine::Ecs::Entity> found;
    for (const auto e : world.Filter<C>().End()) found.push_back(e);
    // This deletes the whole entity, not just the signal. Use it for signals that sit on entities
    // of their own: NewExpSignal, for one, is on the experience entity, which would be lost with
    // it.
    for (const auto e : found) world.DelEntity(e);
    return static_cast<int>(found.size());
  }
  static int Stored(T type) { return PlayerDataSerializer::GetBonuses()[static_cast<std::size_t>(type)]; }
  const std::map<int, std::vector<T>>& History() {
    for (const auto e : world.Filter<BonusHistory>().End()) return world.GetPool<BonusHistory>().Get(e).History;
    // With no history entity yet the caller gets an empty map, and its at() call then throws and
    // fails the test.
    static const std::map<int, std::vector<T>> none;
    return none;
  }
  LastUpgradedBonus Last() {
    for (const auto e : world.Filter<LastUpgradedBonus>().End()) return world.GetPool<LastUpgradedBonus>().Get(e);
    return {};
  }

  // The group is given the address of this object and works on the world, so both are declared
  // before it and outlive it.
  PlayerUpgrades upgrades;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "LFGame"};
  Engine::Ecs::Entity experience = Engine::Ecs::NullEntity;
  int heals = 0, walls = 0, money = 0, moreHP = 0;
};

TEST_F(UpgradeSignals, AReplayOfNothingGivesThePlainWallAndPaysAndHealsNothing) {
  Replay();
  Frame();
  // The cache held 0 for the wall, and the replay lifts it to 1; the other types are re-applied at
  // the level they have.
  EXPECT_EQ(Stored(T::StrongWall), 1);
  EXPECT_EQ(upgrades.BonusLevel(T::StrongWall), 1);
  EXPECT_EQ(walls, 1);
  EXPECT_EQ(money, 0);
  EXPECT_EQ(heals, 0);
  // The signal for more HP is sent even though the stored level of MoreHP is 0.
  EXPECT_EQ(moreHP, 1);
  EXPECT_EQ(Last().UpgradeType, T::BladeCircle) << "the replay's last type";
  EXPECT_TRUE(History().at(2).empty()) << "re-applied levels are no picks";
}

TEST_F(UpgradeSignals, PicksRaiseMirrorAndRecordWhileHealAndMoneyStayOutOfTheMirror) {
  Send(T::Heal);
  Send(T::Money);
  Send(T::Frost);
  Send(T::Frost);  // two in one frame: two levels, recorded twice
  Frame();
  EXPECT_EQ(heals, 1);
  EXPECT_EQ(money, 1);
  EXPECT_EQ(Stored(T::Frost), 2);
  EXPECT_EQ(upgrades.BonusLevel(T::Frost), 2);
  EXPECT_EQ(Stored(T::Heal), 1);
  EXPECT_EQ(upgrades.BonusLevel(T::Heal), 0);
  EXPECT_EQ(upgrades.BonusLevel(T::Money), 0);
  // The history keeps the order of the picks and their repeats, and it includes Heal and Money
  // although the mirror leaves them out.
  EXPECT_EQ(History().at(2), (std::vector<T>{T::Heal, T::Money, T::Frost, T::Frost}));
  EXPECT_EQ(Last().UpgradeType, T::Frost);
  EXPECT_EQ(Last().CurrentLevel, 2);

  // The stored Money pays again with every replay; a re-applied Heal heals nothing.
  Replay();
  Frame();
  EXPECT_EQ(money, 1);
  EXPECT_EQ(heals, 0);
  EXPECT_EQ(upgrades.BonusLevel(T::Heal), 0);
}

TEST_F(UpgradeSignals, APickPastTheCardsLimitStillRisesAndEarlyPicksGoUnderMinusOne) {
  // GetBonuses gives access to the cached list itself, so this sets the level without a signal.
  // The pick then takes it from 3 to 4.
  PlayerDataSerializer::GetBonuses()[static_cast<std::size_t>(T::CritShoot)] = 3;
  world.GetPool<PlayerExperience>().Get(experience).CurrentLevel = -1;
  Send(T::CritShoot);
  Frame();
  EXPECT_EQ(Stored(T::CritShoot), 4);
  EXPECT_EQ(History().at(-1), (std::vector<T>{T::CritShoot}));
  EXPECT_EQ(PlayerDataSerializer::GetBonuses().size(), 35U);
}

TEST(PlayerExperienceConfig, LevelsAndNextLevelsReadTheThresholdsAsTheBarAndTheLoadNeedThem) {
  PlayerExperienceConfig config;
  config.ExpToEachLevel = {3, 7, 12};
  const struct {
    float Exp;
    int Level;
    int Next;
  } cases[] = {{-1.0f, -1, 0}, {0.0f, -1, 0}, {0.5f, 0, 0}, {3.0f, 0, 1}, {6.9f, 0, 1},
               {7.0f, 1, 2},   {12.0f, 2, 2}, {50.0f, 2, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(config.GetLevel(c.Exp), c.Level) << c.Exp;
    EXPECT_EQ(config.GetNextLevel(c.Exp), c.Next) << c.Exp;
  }
  // From level -1 the next threshold is index 0, and meeting it exactly is enough: 3 against 3.
  // From level 0 it is 7, which 6 does not reach.
  EXPECT_TRUE(PlayerPowerUpChecker::CanPowerUp({3.0f, -1}, config));
  EXPECT_FALSE(PlayerPowerUpChecker::CanPowerUp({6.0f, 0}, config));
  EXPECT_FALSE(PlayerPowerUpChecker::CanPowerUp({99.0f, 2}, config)) << "no level past the last";
}

TEST(LevelAndExpUI, TheBarDividesInFloatsAndEqualThresholdsReadFull) {
  PlayerExperienceConfig config;
  config.ExpToEachLevel = {4, 10, 10, 20};
  using Modules::QX::Screens::LevelAndExpUI;
  // The bar shows the share of the way between two thresholds, with zero as the lower end of the
  // first: 1 of 4 gives 0.25, and 7 between 4 and 10 gives 3 of 6. Whole-number division would
  // give 0 in both cases.
  EXPECT_FLOAT_EQ(LevelAndExpUI::BarValue(config, 1), 0.25f);
  EXPECT_FLOAT_EQ(LevelAndExpUI::BarValue(config, 7), 0.5f);
  EXPECT_FLOAT_EQ(LevelAndExpUI::BarValue(config, 15), 0.5f);
  PlayerExperienceConfig flat;
  flat.ExpToEachLevel = {5, 5};
  EXPECT_FLOAT_EQ(LevelAndExpUI::BarValue(flat, 5), 1.0f) << "no division by zero";
  EXPECT_GT(LevelAndExpUI::BarValue(config, 30), 1.0f) << "past the last threshold the bar shows empty";
}

// Sets up the card draw with small hand-made offers. A test changes offers, level or the pointers
// first, then calls Build, then Cards; stored levels and the pick history may still change between
// draws.
class Draw : public DataTest::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    At(1, 3);
    PlayerDataSerializer::Load();
    At(1, 3);
    game.WorldsOrder = {WorldType::Prairies, WorldType::Snow, WorldType::Desert, WorldType::Moon, WorldType::Bridge};
    offers.Config.resize(2);
    offers.Config[0].Config = {Classic(T::Frost, T::Saw, T::Drone)};
    offers.Config[1].Config = {Classic(T::Cannon, T::Cannon, T::Cannon)};
    categories.CategoryRepeatInterval = 2;
    categories.Categories[UpgradeCategories::Hero].UpgradeType = {T::IncreaseDamage, T::DecreaseReload, T::MoreHP};
    categories.Categories[UpgradeCategories::Defense].UpgradeType = {T::Spikes};
  }
  void Build() {
    // The group owns the system; the pointer is kept so that Cards can call Draw without running
    // the group.
    decider = &group.Add<ChooseBonusUIDecider>();
    group.Inject(offersUsed).Inject(categoriesUsed).Inject(&game).Inject(heroesUsed);
    group.Init();
    const auto e = world.NewEntity();
    world.GetPool<PlayerExperience>().Add(e) = {0.0f, level};
  }
  static BonusesAtLevel Classic(T a, T b, T c) {
    BonusesAtLevel entry;
    entry.First = a;
    entry.Second = b;
    entry.Third = c;
    return entry;
  }
  static BonusesAtLevel Categories(UpgradeCategories a, UpgradeCategories b, UpgradeCategories c) {
    BonusesAtLevel entry;
    // Classic leaves the type at its default, so an entry built from categories has to name its
    // own.
    entry.Type = BonusType::Categories;
    entry.FirstCategory = a;
    entry.SecondCategory = b;
    entry.ThirdCategory = c;
    return entry;
  }
  std::vector<T> Cards() {
    // The slots start at value 0, which is TripleShoot, so a slot that Draw left alone would come
    // out as that upgrade.
    T cards[3]{};
    decider->Draw(cards);
    return {cards[0], cards[1], cards[2]};
  }
  static void SetStored(T type, int level) { PlayerDataSerializer::GetBonuses()[static_cast<std::size_t>(type)] = level; }

  GameConfig game;
  PlayerBonusesAtLevelConfig offers;
  UpgradeCategoriesConfig categories;
  PlayerHeroesConfig heroes;
  // Build injects these pointers instead of the members' addresses, so a derived fixture can swap
  // in other configs before calling it.
  PlayerBonusesAtLevelConfig* offersUsed = &offers;
  UpgradeCategoriesConfig* categoriesUsed = &categories;
  PlayerHeroesConfig* heroesUsed = &heroes;
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "LFGame"};
  ChooseBonusUIDecider* decider = nullptr;
  int level = 0;
};

TEST_F(Draw, WorldFiveReadsWorldOnesOffersAndAClassicOfferIsAllOrNothing) {
  Build();
  EXPECT_EQ(Cards(), (std::vector<T>{T::Frost, T::Saw, T::Drone}));
  At(2, 3);
  EXPECT_EQ(Cards(), (std::vector<T>{T::Cannon, T::Cannon, T::Cannon}));
  At(5, 3);
  EXPECT_EQ(Cards(), (std::vector<T>{T::Frost, T::Saw, T::Drone})) << "world 5 wraps to the first entry";

  At(1, 3);
  // One maxed-out card drops the whole fixed offer, so Frost and Drone are not kept beside a
  // replacement for Saw.
  SetStored(T::Saw, 3);
  const std::vector<T> random = Cards();
  EXPECT_NE(random, (std::vector<T>{T::Frost, T::Saw, T::Drone}));
  EXPECT_EQ(std::count(random.begin(), random.end(), T::Saw), 0) << "a maxed-out upgrade is never drawn";
}

TEST_F(Draw, ARandomDrawOfMaxedOutUpgradesOffersHealThrice) {
  offers.Config[0].Config.clear();  // no offer for the level: random draw
  Build();
  // Heal is at 3 as well, so it comes back as the fallback and not as a regular draw.
  for (int i = 0; i < 35; ++i) SetStored(static_cast<T>(i), 3);
  EXPECT_EQ(Cards(), (std::vector<T>{T::Heal, T::Heal, T::Heal}));
}

TEST_F(Draw, CategoriesKeepOutBansRecentPicksAndEarlierCardsAndFallBackToMoney) {
  offers.Config[0].Config = {Categories(UpgradeCategories::Hero, UpgradeCategories::Hero, UpgradeCategories::Defense)};
  offers.Config[0].Config[0].Banned = {T::MoreHP};
  // The list has a single entry, and it still applies at level 5. The level matters for the repeat
  // interval of 2: picks made at levels 3 and 4 are kept out, while one made at level 2 is
  // allowed.
  level = 5;
  Build();
  auto& history = world.GetPool<BonusHistory>().Add(world.NewEntity()).History;
  history[4] = {T::IncreaseDamage};  // within the repeat interval: kept out
  history[2] = {T::DecreaseReload};  // before it: allowed again
  SetStored(T::Spikes, 3);
  // The first card loses MoreHP to the ban and IncreaseDamage to the history, which leaves
  // DecreaseReload. The second draws from the same category and finds that one taken, and the
  // third has just Spikes, which is at 3, so both become Money.
  EXPECT_EQ(Cards(), (std::vector<T>{T::DecreaseReload, T::Money, T::Money}));

  // Now DecreaseReload falls inside the interval too, and the first card has nothing left.
  history[3] = {T::DecreaseReload};
  EXPECT_EQ(Cards(), (std::vector<T>{T::Money, T::Money, T::Money})) << "Money whatever its own level";
}

}  // namespace

// The shipped offers, categories and rank talents, read as the game reads them.
class ShippedDraw : public Draw {
 protected:
  void SetUp() override {
    Draw::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "lf-draw-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so the pattern has to be a writable
    // string.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    std::filesystem::create_directories(_root / "config");
    for (const char* file : {"player_heroes.json", "player_bonuses_at_level.json", "upgrade_categories.json"}) {
      std::filesystem::copy_file(std::filesystem::path(LF_SOURCE_DIR) / "content/config" / file, _root / "config" / file);
    }
    // The heroes' tuning names the ultimates' projectiles.
    std::filesystem::create_directories(_root / "templates");
    std::filesystem::copy(std::filesystem::path(LF_SOURCE_DIR) / "content/templates/ultimates", _root / "templates/ultimates");
    Modules::QX::RegisterGameTypes();
    _loader = std::make_unique<Engine::Content::Loader>(_root);
    _loader->LoadAll();
    // The pointers are redirected after the base set-up and before Build, so the draw reads the
    // loaded assets instead of the hand-made ones.
    offersUsed = &_loader->GetAsset<PlayerBonusesAtLevelConfig>("config/player_bonuses_at_level");
    categoriesUsed = &_loader->GetAsset<UpgradeCategoriesConfig>("config/upgrade_categories");
    heroesUsed = &_loader->GetAsset<PlayerHeroesConfig>("config/player_heroes");
  }
  void TearDown() override {
    // Undo the set-up in reverse: the loader goes before the folder it reads from.
    _loader.reset();
    std::filesystem::remove_all(_root);
    Draw::TearDown();
  }

 private:
  std::filesystem::path _root;
  std::unique_ptr<Engine::Content::Loader> _loader;
};

TEST_F(ShippedDraw, UpgradesLockedByUnboughtRankTalentsAreNeverOffered) {
  const std::vector<T> locked = heroesUsed->GetBannedRankTalentsUpgrades();
  ASSERT_FALSE(locked.empty()) << "a new player has rank talents to buy";
  level = 2;  // the shipped offer draws from the arrow, ally and hero categories
  Build();
  // Guards the premise of the test: a fixed offer here would draw nothing from the categories.
  ASSERT_EQ(offersUsed->GetConfig(1, level)->Type, BonusType::Categories);
  // The draw is random, so one clean hand proves little; it is repeated to give a locked upgrade
  // many chances to turn up.
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<T> cards = Cards();
    for (const T card : cards) {
      EXPECT_EQ(std::count(locked.begin(), locked.end(), card), 0) << "draw " << draw << " offers " << static_cast<int>(card);
    }
    EXPECT_NE(cards[0], cards[1]);
    // Money is the fallback for an exhausted category and may repeat, so the last two cards are
    // compared just when the third is a real draw.
    if (cards[2] != T::Money) {
      EXPECT_NE(cards[1], cards[2]);
    }
  }
}

// Reuses the signal fixture, which starts in world 1, to follow a move to another world.
class WorldChange : public UpgradeSignals {};

TEST_F(WorldChange, LoadsTheNewWorldsRunAndNeverWritesZerosOverIt) {
  std::vector<int> stored(35, 0);
  stored[static_cast<std::size_t>(T::Saw)] = 2;
  stored[static_cast<std::size_t>(T::StrongWall)] = 3;
  // World 2's run goes straight into the store, past the cache, which still holds world 1's zeros.
  Modules::PlayerLevel::StoredArrays::SetIntArray("zd_wall_player_bonuses_2", stored);
  Engine::Prefs::PlayerPrefs::SetFloat("zd_wall_player_exp2", 12.0f);
  // A second group on the same world lets the test run the loading step and the signal processing
  // one after the other.
  Engine::Ecs::Systems init{world, "Init"};
  init.Add<PlayerUpgradesInit>();
  init.Init();

  At(2, 4);  // the lobby's world arrows moved on to world 2
  world.GetPool<Modules::QX::Flow::ChangeWorldSignal>().Add(world.NewEntity());
  init.Run();
  EXPECT_EQ(world.GetPool<PlayerExperience>().Get(experience).ExperiencePoints, 12.0f);
  // Loading leaves the level at -1 although there are 12 points; the signal marked as loaded goes
  // out with it.
  EXPECT_EQ(world.GetPool<PlayerExperience>().Get(experience).CurrentLevel, -1);
  EXPECT_TRUE(world.GetPool<NewExpSignal>().Get(experience).IsLoaded);
  // The mirror gets its levels here, when the waiting upgrade signals are processed.
  Frame();
  EXPECT_EQ(upgrades.BonusLevel(T::Saw), 2);
  EXPECT_EQ(upgrades.BonusLevel(T::StrongWall), 3);
  // Saving writes the cache back, so zeros left over from world 1 would show up in the stored
  // list. Saw must still be 2 and the wall 3.
  PlayerDataSerializer::Save();
  EXPECT_EQ(Modules::PlayerLevel::StoredArrays::GetIntArray("zd_wall_player_bonuses_2"), stored);
  EXPECT_EQ(Engine::Prefs::PlayerPrefs::GetFloat("zd_wall_player_exp2"), 12.0f);
}
