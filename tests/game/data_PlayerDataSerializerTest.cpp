// The run cache in front of the preferences store: what a first start reads, that cached
// values reach the store only on Save, the fall-back to the last checkpoint on Load, the
// per-world keys, and the repairs of what a damaged save left (array lengths, hero values).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_Fixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/playerlevel/StoredArrays.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"

namespace {

using namespace Modules::QX::Data;
using Modules::PlayerLevel::ProgressionInfo;
namespace StoredArrays = Modules::PlayerLevel::StoredArrays;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Ints = std::vector<int>;
using Serializer = PlayerDataSerializer;

// One level per upgrade type, indexed by the type's value. The last test ties the 35 to the list
// of types.
const Ints kNoBonuses(35, 0);
// One level per hero; the valid hero values run from 0 to 4.
const Ints kNoHeroes(5, 0);

class PlayerDataSerializerTest : public DataTest::StoreFixture {
 protected:
  void SetUp() override {
    // The base has to run first: it provides the fresh store that Reset then writes to, and the
    // recording of errors.
    StoreFixture::SetUp();
    // An empty cache (Reset saves its defaults, which the fresh store then forgets).
    Serializer::Reset();
    PlayerPrefs::DeleteAll();
    // Set last, since the per-world values follow CurrentWorld. WorldsWaves is indexed by the
    // world's number, so slot 1 puts world 1 at wave 1.
    ProgressionInfo::CurrentWorld = 1;
    ProgressionInfo::WorldsWaves = {0, 1, 0, 0, 0, 0};
  }

  // The cached values a checkpoint would store, all different from the defaults.
  static void PlayARun() {
    Serializer::SaveHP(42.5f);
    Serializer::AddBarrelsBought(3);
    Serializer::SaveSkin(PlayerSkinType::Ninja);
    Serializer::SaveKeys(2);
    // Writes through the returned reference straight into the cache. This sticks only if the
    // current world has been loaded or saved before, as a world without an entry hands out new
    // zeros on the next call.
    Serializer::GetBonuses()[static_cast<int>(PlayerUpgradeType::Saw)] = 2;
    Serializer::SavePlayerExp(17.0f);
  }
};

// With an empty store each read gives its default, and apart from the hero levels, reading must
// not create keys.
TEST_F(PlayerDataSerializerTest, FirstStartReadsDefaultsAndStoresTheHeroLevels) {
  Serializer::Load();
  EXPECT_EQ(Serializer::GetHP(), Serializer::NON_HP);
  EXPECT_EQ(Serializer::GetBarrelsBought(), 0);
  EXPECT_EQ(Serializer::GetSkin(), PlayerSkinType::Archer);
  EXPECT_EQ(Serializer::GetKeys(), 0);
  EXPECT_EQ(Serializer::GetBonuses(), kNoBonuses);
  EXPECT_EQ(Serializer::GetPlayerExp(), 0.0f);
  EXPECT_EQ(Serializer::GetHeroesLevel(), kNoHeroes);
  EXPECT_EQ(Serializer::GetPlayerRankExp(), 0);
  // Index 0 would be a real talent, so -1 stands for none bought.
  EXPECT_EQ(Serializer::GetPlayerLastBoughtTalentIndex(), -1);
  EXPECT_EQ(Serializer::GetPlayerLastBoughtRankTalentIndex(), -1);
  EXPECT_EQ(Serializer::GetWorldCompletedCount(WorldType::Moon), 0);

  // Only the hero levels are written by a load.
  EXPECT_EQ(StoredArrays::GetIntArray(Serializer::PLAYER_HEROES_LEVELS), kNoHeroes);
  // Asks for the key itself, because a read with a default cannot tell a missing key from a stored
  // default.
  for (const auto key : {Serializer::PLAYER_HP_SAVE_KEY, Serializer::BOUGHT_BARREL_SAVE_KEY, Serializer::SKIN_SAVE_KEY,
                         Serializer::KEYS_SAVE_KEY}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_bonuses_1"));
  EXPECT_TRUE(Errors.empty());
}

// Leaving the store untouched until Save is what makes a checkpoint work: whatever was cached
// since then can be dropped by loading again.
TEST_F(PlayerDataSerializerTest, CachedValuesReachTheStoreOnlyOnSave) {
  Serializer::Load();
  PlayARun();
  Serializer::SaveHeroesLevel({1, 0, 2, 0, 0});  // the one cached value that is written at once
  EXPECT_EQ(StoredArrays::GetIntArray(Serializer::PLAYER_HEROES_LEVELS), (Ints{1, 0, 2, 0, 0}));
  for (const auto key : {Serializer::PLAYER_HP_SAVE_KEY, Serializer::BOUGHT_BARREL_SAVE_KEY, Serializer::SKIN_SAVE_KEY,
                         Serializer::KEYS_SAVE_KEY}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_bonuses_1"));
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_exp1"));

  // Moves the progress in memory only; the Save that follows has to store it together with the
  // cached values.
  ProgressionInfo::UpdateWave(4);
  Serializer::Save();
  EXPECT_EQ(PlayerPrefs::GetFloat(Serializer::PLAYER_HP_SAVE_KEY), 42.5f);
  EXPECT_EQ(PlayerPrefs::GetInt(Serializer::BOUGHT_BARREL_SAVE_KEY), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(Serializer::SKIN_SAVE_KEY), static_cast<int>(PlayerSkinType::Ninja));
  EXPECT_EQ(PlayerPrefs::GetInt(Serializer::KEYS_SAVE_KEY), 2);
  // Built from all zeros plus the one change, so the comparison also shows that no other upgrade
  // was touched.
  Ints bonuses = kNoBonuses;
  bonuses[static_cast<int>(PlayerUpgradeType::Saw)] = 2;
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_bonuses_1"), bonuses);
  EXPECT_EQ(PlayerPrefs::GetFloat("zd_wall_player_exp1"), 17.0f);
  // Wave 4 of world 1 is stored as 3, one less than the wave. The default of -1 would expose a
  // missing key.
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressionInfo::CURRENT_LEVEL_SAVE_KEY, -1), 3);  // the progress too
}

TEST_F(PlayerDataSerializerTest, LoadFallsBackToTheLastSaveButForcedHealthSurvives) {
  Serializer::Load();
  PlayARun();
  ProgressionInfo::UpdateWave(4);
  Serializer::Save();

  // Play on past the checkpoint, then lose.
  Serializer::SaveHP(10.0f);
  // Purchases are added to the running count: 3 - 1 + 5 makes 7 in the cache, and the load has to
  // bring back the saved 3.
  Serializer::AddBarrelsBought(-1);
  Serializer::AddBarrelsBought(5);
  Serializer::SaveSkin(PlayerSkinType::Military);
  Serializer::SaveKeys(3);
  Serializer::GetBonuses()[0] = 3;
  Serializer::SavePlayerExp(99.0f);
  ProgressionInfo::UpdateWave(6);
  // ForceSaveHP writes the health to the store right away, past the checkpoint. That is why the
  // loads below give 10 and not the 42.5 of the last Save.
  Serializer::ForceSaveHP(Serializer::GetHP());

  // Loads twice to show that the forced health is not used up by the first load and that repeating
  // a load changes nothing.
  for (int load = 0; load < 2; ++load) {
    Serializer::Load();
    EXPECT_EQ(Serializer::GetHP(), 10.0f) << load;
    EXPECT_EQ(Serializer::GetBarrelsBought(), 3) << load;
    EXPECT_EQ(Serializer::GetSkin(), PlayerSkinType::Ninja) << load;
    EXPECT_EQ(Serializer::GetKeys(), 2) << load;
    // Entry 0 was changed after the save and goes back to 0, while the saved Saw level stays at 2.
    EXPECT_EQ(Serializer::GetBonuses()[0], 0) << load;
    EXPECT_EQ(Serializer::GetBonuses()[static_cast<int>(PlayerUpgradeType::Saw)], 2) << load;
    EXPECT_EQ(Serializer::GetPlayerExp(), 17.0f) << load;
    EXPECT_EQ(ProgressionInfo::GetWave(), 4) << load;  // unsaved progress dropped
  }
}

// Load takes the per-world values for the world held in memory and only then replaces that world
// with the stored one. Swapping the two steps would read world 4's levels here.
TEST_F(PlayerDataSerializerTest, LoadReadsTheWorldInMemoryBeforeTheProgressIsReloaded) {
  // The two worlds get different fillings, 1 and 3, so the array found in the cache tells which
  // key was read.
  StoredArrays::SetIntArray("zd_wall_player_bonuses_2", Ints(35, 1));
  StoredArrays::SetIntArray("zd_wall_player_bonuses_4", Ints(35, 3));
  PlayerPrefs::SetInt(ProgressionInfo::CURRENT_WORLD_NUMERIC, 4);
  ProgressionInfo::CurrentWorld = 2;
  Serializer::Load();
  EXPECT_EQ(ProgressionInfo::CurrentWorld, 4);
  // Goes back to world 2 to look at its entry. An uncached world would give zeros, so the ones
  // prove that Load read world 2.
  ProgressionInfo::CurrentWorld = 2;
  EXPECT_EQ(Serializer::GetBonuses(), Ints(35, 1));
}

TEST_F(PlayerDataSerializerTest, PerWorldValuesLiveUnderTheirWorldsKeys) {
  ProgressionInfo::CurrentWorld = 3;
  // Gives world 3 an entry in the cache, without which the change on the next line would be lost.
  Serializer::LoadWorldDependent();
  Serializer::GetBonuses()[5] = 1;  // a loaded world's array is changed in place
  Serializer::SavePlayerExp(8.0f);
  Serializer::Save();
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_bonuses_3")[5], 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("zd_wall_player_exp3"), 8.0f);

  // A world never loaded hands out fresh zeros each time; a change sticks only once saved.
  ProgressionInfo::CurrentWorld = 5;
  // No entry exists for world 5, so this write lands in an array that the next GetBonuses call
  // fills with zeros again.
  Serializer::GetBonuses()[5] = 2;
  EXPECT_EQ(Serializer::GetBonuses(), kNoBonuses);
  EXPECT_EQ(Serializer::GetPlayerExp(), 0.0f);
  std::vector<int>& fresh = Serializer::GetBonuses();
  fresh[5] = 2;
  // Hands back the very array that GetBonuses gave out. From here on world 5 has an entry of its
  // own, so the level 2 is still there on the next read.
  Serializer::SaveBonuses(fresh);
  EXPECT_EQ(Serializer::GetBonuses()[5], 2);

  ProgressionInfo::CurrentWorld = 3;
  EXPECT_EQ(Serializer::GetBonuses()[5], 1);  // other worlds' entries stay cached
  EXPECT_EQ(Serializer::GetPlayerExp(), 8.0f);
  Serializer::SavePlayerExp(9.0f);  // over the cached entry, as every kill does
  EXPECT_EQ(Serializer::GetPlayerExp(), 9.0f);
  ProgressionInfo::CurrentWorld = 30;  // a key that starts as world 3's
  // The key ending in exp30 begins with the whole of the one ending in exp3. A lookup that matched
  // only the beginning would return world 3's 9 here.
  EXPECT_EQ(Serializer::GetPlayerExp(), 0.0f);
  Serializer::SavePlayerExp(4.0f);
  ProgressionInfo::CurrentWorld = 3;
  // The 4 saved for world 30 must not have landed on world 3's entry.
  EXPECT_EQ(Serializer::GetPlayerExp(), 9.0f);
}

TEST_F(PlayerDataSerializerTest, ResetsForgetTheCurrentWorldOnly) {
  // World 1 gets levels of 1 and 5 experience, world 2 levels of 2 and 10 experience. Save stores
  // the current world's values, so it has to run once per world.
  for (const int world : {1, 2}) {
    ProgressionInfo::CurrentWorld = world;
    Serializer::SaveBonuses(Ints(35, world));
    Serializer::SavePlayerExp(5.0f * static_cast<float>(world));
    Serializer::Save();
  }
  Serializer::SaveHeroesLevel({1, 1, 0, 0, 0});

  ProgressionInfo::CurrentWorld = 2;
  // The two partial resets remove the world's keys from the store, whereas the full Reset further
  // down writes default values under them.
  Serializer::ResetBonuses();
  Serializer::ResetPlayerExp();
  EXPECT_EQ(Serializer::GetBonuses(), kNoBonuses);
  EXPECT_EQ(Serializer::GetPlayerExp(), 0.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_bonuses_2"));
  EXPECT_FALSE(PlayerPrefs::HasKey("zd_wall_player_exp2"));
  EXPECT_TRUE(PlayerPrefs::HasKey("zd_wall_player_bonuses_1"));

  // Fills the cache with values other than the defaults, so the zeros found after Reset must come
  // from Reset.
  PlayARun();
  Serializer::Reset();
  EXPECT_EQ(PlayerPrefs::GetFloat(Serializer::PLAYER_HP_SAVE_KEY), Serializer::NON_HP);
  // The -1 default separates a stored 0 from a key that is missing.
  EXPECT_EQ(PlayerPrefs::GetInt(Serializer::BOUGHT_BARREL_SAVE_KEY, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(Serializer::SKIN_SAVE_KEY, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(Serializer::KEYS_SAVE_KEY, -1), 0);
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_bonuses_2"), kNoBonuses);
  EXPECT_EQ(PlayerPrefs::GetFloat("zd_wall_player_exp2", -1.0f), 0.0f);
  // Hero levels do not belong to a world, so Reset clears them even though it spares the run of
  // world 1.
  EXPECT_EQ(StoredArrays::GetIntArray(Serializer::PLAYER_HEROES_LEVELS), kNoHeroes);
  // World 1 keeps its stored run.
  EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_bonuses_1"), Ints(35, 1));
  EXPECT_EQ(PlayerPrefs::GetFloat("zd_wall_player_exp1"), 5.0f);
}

// Whatever is stored, callers get 35 upgrade levels and 5 hero levels. Long arrays are cut (40 to
// 35), short ones are filled with zeros ({2, 1} becomes {2, 1, 0, 0, 0}), and unreadable ones
// become all zeros.
TEST_F(PlayerDataSerializerTest, StoredArraysOfTheWrongLengthAreReadAndWrittenFullLength) {
  Ints longBonuses(40, 1);
  Ints shortHeroes{2, 1};
  const struct {
    const char* Name;
    std::string Bonuses;  // stored texts
    std::string Heroes;
    Ints ExpectedBonuses;
    Ints ExpectedHeroes;
    // Each wrong length reports one error per array, so 2 in all. An array that cannot be read
    // reports that as well, which makes 4.
    std::size_t ErrorCount;
  } cases[] = {
      {"empty arrays", "AQ==", "AQ==", kNoBonuses, kNoHeroes, 2},
      {"damaged arrays", "AQEA", "####", kNoBonuses, kNoHeroes, 4},  // the damage, then the repair
      {"float arrays", "AAAAgD8=", "AAAAgD8=", kNoBonuses, kNoHeroes, 4},
      {"too long / too short", "", "", Ints(35, 1), Ints{2, 1, 0, 0, 0}, 2},
  };
  for (const auto& c : cases) {
    // Cleared for each case so that the count belongs to this case alone.
    Errors.clear();
    if (c.Bonuses.empty()) {
      // These arrays are well formed and only their length is wrong, so the stored levels
      // themselves should survive the repair.
      StoredArrays::SetIntArray("zd_wall_player_bonuses_1", longBonuses);
      StoredArrays::SetIntArray(Serializer::PLAYER_HEROES_LEVELS, shortHeroes);
    } else {
      PlayerPrefs::SetString("zd_wall_player_bonuses_1", c.Bonuses);
      PlayerPrefs::SetString(Serializer::PLAYER_HEROES_LEVELS, c.Heroes);
    }
    Serializer::Load();
    EXPECT_EQ(Serializer::GetBonuses(), c.ExpectedBonuses) << c.Name;
    EXPECT_EQ(Serializer::GetHeroesLevel(), c.ExpectedHeroes) << c.Name;
    EXPECT_EQ(Errors.size(), c.ErrorCount) << c.Name << ": " << ::testing::PrintToString(Errors);
    // The hero levels go back at once, the upgrade levels with the next save: never short.
    EXPECT_EQ(StoredArrays::GetIntArray(Serializer::PLAYER_HEROES_LEVELS), c.ExpectedHeroes) << c.Name;
    Serializer::Save();
    EXPECT_EQ(StoredArrays::GetIntArray("zd_wall_player_bonuses_1"), c.ExpectedBonuses) << c.Name;
  }
  Errors.clear();
  // The length rule also holds for what callers pass in, and the message names the key concerned.
  Serializer::SaveBonuses({1, 2, 3});
  EXPECT_EQ(Serializer::GetBonuses().size(), 35U);
  EXPECT_EQ(Errors, (std::vector<std::string>{"zd_wall_player_bonuses_1 has 3 entries instead of 35; kept as 35"}));
}

// Callers may hold on to the reference from GetBonuses, so resets and loads have to refill the
// array where it is. Replacing it would leave them with a dangling reference.
TEST_F(PlayerDataSerializerTest, HandedOutUpgradeLevelsStayValidAndEachWorldHasItsOwn) {
  ProgressionInfo::CurrentWorld = 1;
  Serializer::Load();
  std::vector<int>& kept = Serializer::GetBonuses();  // as the card draw keeps it between draws
  kept[3] = 2;
  Serializer::ResetBonuses();
  // Compares addresses, not contents: equal levels in a new array would not be enough.
  EXPECT_EQ(&Serializer::GetBonuses(), &kept) << "refilled in place, never dropped";
  EXPECT_EQ(kept, kNoBonuses);
  kept[3] = 1;
  Serializer::Reset();
  EXPECT_EQ(&Serializer::GetBonuses(), &kept);
  EXPECT_EQ(kept, kNoBonuses);
  kept[4] = 1;
  // Loading with an entry already cached has to reuse that entry's array as well.
  Serializer::Load();
  EXPECT_EQ(&Serializer::GetBonuses(), &kept);

  // Worlds with nothing cached: a world's zeros are its own.
  ProgressionInfo::CurrentWorld = 4;
  // Both references are held at once. One shared array of zeros for all uncached worlds would let
  // a change for world 4 show up in world 5.
  std::vector<int>& four = Serializer::GetBonuses();
  ProgressionInfo::CurrentWorld = 5;
  std::vector<int>& five = Serializer::GetBonuses();
  EXPECT_NE(&four, &five);

  // Whoever changed the cached array's length in place: it is read back as 35 entries.
  ProgressionInfo::CurrentWorld = 1;
  Errors.clear();
  // Nothing stops a holder from resizing the array, so GetBonuses checks the length on each read,
  // cuts it back to 35 and reports it once.
  kept.resize(40, 7);
  EXPECT_EQ(Serializer::GetBonuses().size(), 35U);
  EXPECT_EQ(Errors.size(), 1U);
}

// Values 0 to 4 are heroes. Anything else, such as 5, -1 or 77, reads as the Archer, whose value
// is 0.
TEST_F(PlayerDataSerializerTest, StoredHeroOutsideTheHeroesReadsAsTheArcher) {
  const struct {
    int Stored;
    PlayerSkinType Read;
  } cases[] = {{0, PlayerSkinType::Archer}, {3, PlayerSkinType::Magician}, {4, PlayerSkinType::Military},
               {5, PlayerSkinType::Archer}, {-1, PlayerSkinType::Archer},  {77, PlayerSkinType::Archer}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt(Serializer::SKIN_SAVE_KEY, c.Stored);
    Serializer::Load();
    EXPECT_EQ(Serializer::GetSkin(), c.Read) << c.Stored;
    // Saving writes the corrected hero back, so a stored 77 becomes 0 and the bad value does not
    // return with the next load.
    Serializer::Save();
    EXPECT_EQ(PlayerPrefs::GetInt(Serializer::SKIN_SAVE_KEY), static_cast<int>(c.Read)) << c.Stored;
  }
  // The same check applies on the way in: 9 is no hero, so the Archer is cached.
  Serializer::SaveSkin(static_cast<PlayerSkinType>(9));
  EXPECT_EQ(Serializer::GetSkin(), PlayerSkinType::Archer);
}

TEST_F(PlayerDataSerializerTest, SavingTheHeroCanSetTheRunStateToo) {
  PlayerUpgrades upgrades;
  // The optional second argument also receives the hero as its current skin. Without it, as two
  // lines below, only the cache changes, and the run state may then differ from it.
  Serializer::SaveSkin(PlayerSkinType::StormTrooper, &upgrades);
  EXPECT_EQ(upgrades.CurrentSkin, PlayerSkinType::StormTrooper);
  Serializer::SaveSkin(PlayerSkinType::Magician);
  EXPECT_EQ(upgrades.CurrentSkin, PlayerSkinType::StormTrooper);
  EXPECT_EQ(Serializer::GetSkin(), PlayerSkinType::Magician);
}

// These values bypass the cache, so the store has them without any call to Save. Counters are kept
// per world under the world's number.
TEST_F(PlayerDataSerializerTest, StoreOnlyValuesAreWrittenAtOnce) {
  Serializer::SavePlayerRankExp(120);
  Serializer::SavePlayerLastBoughtTalentIndex(4);
  Serializer::SavePlayerLastBoughtRankTalentIndex(1);
  Serializer::IncreaseWorldCompletedCounter(WorldType::Snow);
  Serializer::IncreaseWorldCompletedCounter(WorldType::Snow);
  Serializer::IncreaseWorldCompletedCounter(WorldType::Bridge);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_rank_exp"), 120);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_talent"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("zd_wall_player_last_bought_rank_talent"), 1);
  // The 2 in the key is Snow's number; the expected 2 is its count of completions.
  EXPECT_EQ(PlayerPrefs::GetInt("qx_world_completed_2"), 2);
  EXPECT_EQ(Serializer::GetWorldCompletedCount(WorldType::Bridge), 1);
  EXPECT_EQ(Serializer::GetWorldCompletedCount(WorldType::Prairies), 0);
  // A load does not roll them back.
  Serializer::Load();
  EXPECT_EQ(Serializer::GetPlayerRankExp(), 120);
}

TEST(PlayerDataSerializer, UpgradeListHoldsEveryTypeInDeclarationOrder) {
  const auto& types = PlayerDataSerializer::PlayerUpgradeAsArray;
  ASSERT_EQ(types.size(), 35U);
  // The position has to equal the type's value, because the level arrays are indexed by that
  // value. A type added in the middle without a matching list entry would shift the later ones and
  // fail here.
  for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(types[i]), i);
}

}  // namespace
