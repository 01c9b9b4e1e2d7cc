// The process-wide facade reaches whichever store was set, and something harmless when none is.
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Engine::Prefs::PrefsStore;

namespace {

// Writes through the facade and reads from the store behind it, and the other way round, then
// clears the store and checks that calls land somewhere separate.
TEST(PlayerPrefs, ForwardsToTheCurrentStoreUntilItIsCleared) {
  auto store = PrefsStore::InMemory();
  PlayerPrefs::SetStore(store.get());
  PlayerPrefs::SetInt("zd_current_level", 4);
  PlayerPrefs::SetFloat("zd_wall_player_hp", 80.f);
  PlayerPrefs::SetString("s", "v");
  PlayerPrefs::DeleteKey("s");
  PlayerPrefs::Save();
  EXPECT_EQ(&PlayerPrefs::Store(), store.get());
  EXPECT_EQ(store->GetInt("zd_current_level"), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("zd_wall_player_hp"), 80.f);
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));
  EXPECT_EQ(PlayerPrefs::GetString("s", "gone"), "gone");

  // The facade was given a raw pointer, so it is cleared before the local store is destroyed.
  PlayerPrefs::SetStore(nullptr);
  Engine::Log::SetConsoleEnabled(false);
  EXPECT_NE(&PlayerPrefs::Store(), store.get());
  // Must not reach the former store, whose level is still 4 afterwards.
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(PlayerPrefs::GetInt("zd_current_level", -1), -1);
  EXPECT_EQ(store->GetInt("zd_current_level"), 4);
  Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
