// The vibration switch: how stored values read, that a toggle is stored and shared at once, and
// that the installer binds a loaded setting.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/container/Container.h"
#include "framework/vibro/VibroSettings.h"
#include "framework/vibro/VibroSettingsInstaller.h"

namespace {

using Modules::Vibro::VibroSettings;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Runs the vibration setting on an in-memory store that is new for each test, so nothing depends
// on values left from another run. Constructing VibroSettings reads the stored number into the
// static VibroEnabled flag, and SetVibro changes the flag and the store together. The flag
// outlives a test and the store does not, so each test stores its value before it constructs a
// setting.
class VibroTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::SetStore(_store.get()); }
  // Detached here, before the fixture's member frees the store.
  void TearDown() override { PlayerPrefs::SetStore(nullptr); }

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
};

TEST_F(VibroTest, OnlyAStoredOneOrNothingReadsAsOn) {
  const struct {
    std::optional<int> Stored;
    bool On;
  } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    PlayerPrefs::DeleteAll();
    if (c.Stored) PlayerPrefs::SetInt("vibro_enabled", *c.Stored);
    // Starting from the opposite value means the check below passes only if the constructor writes
    // the flag.
    VibroSettings::VibroEnabled = !c.On;
    const VibroSettings settings;
    EXPECT_EQ(settings.IsEnabled(), c.On) << "stored " << c.Stored.value_or(-99);
    EXPECT_EQ(VibroSettings::VibroEnabled, c.On);
  }
}

TEST_F(VibroTest, ToggleTwiceRestoresStateAndStoredValue) {
  PlayerPrefs::SetInt("vibro_enabled", 1);
  VibroSettings settings;
  settings.SetVibro(!VibroSettings::VibroEnabled);
  EXPECT_FALSE(VibroSettings::VibroEnabled);
  EXPECT_FALSE(settings.IsEnabled());
  // The fallback of -1 tells a stored 0 from a missing value.
  EXPECT_EQ(PlayerPrefs::GetInt("vibro_enabled", -1), 0);
  // Another reader made later sees the shared flag.
  EXPECT_FALSE(VibroSettings().IsEnabled());

  settings.SetVibro(!VibroSettings::VibroEnabled);
  EXPECT_TRUE(VibroSettings::VibroEnabled);
  EXPECT_EQ(PlayerPrefs::GetInt("vibro_enabled", -1), 1);
}

TEST_F(VibroTest, InstallerBindsALoadedSetting) {
  // Nothing stored reads as on, so an off setting proves that the installer loaded it.
  PlayerPrefs::SetInt("vibro_enabled", 0);
  Modules::Vibro::VibroSettingsInstaller installer;
  Modules::Container::Container container;
  installer.Install(container);
  VibroSettings* settings = container.Component<VibroSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsEnabled());
}

}  // namespace
