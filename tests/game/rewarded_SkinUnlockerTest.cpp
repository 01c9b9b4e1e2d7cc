// The skin unlocker's stored keys, and the get-skin offer's pictures: the skin shown after the
// hero's own, the percentage of a stored progress (a damaged one reads as none), an index past
// the list, the progress and the move to the next skin as they are stored, and a skin without a
// picture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/rewarded/GetSkinUI.h"
#include "game/rewarded/SkinUnlockerUI.h"

namespace {

using Modules::QX::Data::PlayerSkinType;
using Modules::QX::Rewarded::GetSkinUI;
using Modules::QX::Rewarded::SkinUnlockerUI;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

class SkinUnlocker : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::SetStore(_prefs.get());
    _config.RewardedConfig.SkinToUnlock = {PlayerSkinType::Ninja, PlayerSkinType::Magician};
    _label = &_text.AddComponent<Engine::UI::Label>();
    _widget = &_object.AddComponent<SkinUnlockerUI>();
    _widget->SetProgressText(_label);
    _widget->SetPlayerUpgrades(&_upgrades);
  }
  void TearDown() override { PlayerPrefs::SetStore(nullptr); }

  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs = Engine::Prefs::PrefsStore::InMemory();
  Modules::QX::Data::AdsConfig _config;
  Modules::QX::Data::PlayerUpgrades _upgrades;
  Engine::GameObject _object{"SkinUnlocker"};
  Engine::GameObject _text{"Progress"};
  Engine::UI::Label* _label = nullptr;
  SkinUnlockerUI* _widget = nullptr;
};

TEST_F(SkinUnlocker, ShowsTheStoredProgressAsAWholePercentage) {
  struct Case {
    float Stored;
    const char* Shown;
  };
  const Case cases[] = {
      {0.456f, "46%"},
      {1.3f, "100%"},
      {-0.2f, "0%"},
      // A damaged store: not a number reads as no progress.
      {std::numeric_limits<float>::quiet_NaN(), "0%"},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetFloat(SkinUnlockerUI::ProgressKey, c.Stored);
    _widget->Init(_config);
    EXPECT_EQ(_label->GetText(), c.Shown) << c.Stored;
    EXPECT_FALSE(std::isnan(_widget->CurrentProgress()));
  }
}

TEST_F(SkinUnlocker, SkipsTheHerosOwnSkinWithoutStoringAndStartsOverPastTheList) {
  _upgrades.CurrentSkin = PlayerSkinType::Ninja;
  _widget->Init(_config);
  EXPECT_EQ(_widget->SkinToUnlock(), PlayerSkinType::Magician);
  EXPECT_EQ(PlayerPrefs::GetInt(SkinUnlockerUI::IndexKey, -1), -1) << "the moved index is not stored";

  _upgrades.CurrentSkin = PlayerSkinType::Archer;
  PlayerPrefs::SetInt(SkinUnlockerUI::IndexKey, 7);
  _widget->Init(_config);
  EXPECT_EQ(_widget->SkinToUnlock(), PlayerSkinType::Ninja);
}

TEST_F(SkinUnlocker, StoresItsProgressAndMovesPastTheHerosSkinToTheNext) {
  _widget->Init(_config);
  EXPECT_FALSE(_widget->UpdateProgress(0.6f));
  EXPECT_TRUE(_widget->UpdateProgress(0.6f)) << "full at 1";
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SkinUnlockerUI::ProgressKey, 0.0f), 1.2f);

  _upgrades.CurrentSkin = PlayerSkinType::Ninja;
  _widget->SetupNewSkin(_config);
  EXPECT_EQ(PlayerPrefs::GetInt(SkinUnlockerUI::IndexKey, -1), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SkinUnlockerUI::ProgressKey, -1.0f), 0.0f);
  // Past the end the list starts over, past the hero's own skin at its head.
  _widget->SetupNewSkin(_config);
  EXPECT_EQ(PlayerPrefs::GetInt(SkinUnlockerUI::IndexKey, -1), 1);
}

TEST(GetSkinOffer, ShowsOnlyTheOfferedSkinsPictureAndNoneForASkinWithout) {
  Engine::GameObject screen("GetSkin");
  Engine::GameObject ninja("Ninja");
  Engine::GameObject magician("Magician");
  auto& offer = screen.AddComponent<GetSkinUI>();
  Modules::QX::Data::PlayerUpgrades upgrades;
  offer.SetPlayerUpgrades(&upgrades);
  offer.Pictures()[PlayerSkinType::Ninja] = &ninja;
  offer.Pictures()[PlayerSkinType::Magician] = &magician;

  offer.SetSkinToUnlock(PlayerSkinType::Ninja);
  EXPECT_TRUE(ninja.IsActiveSelf());
  EXPECT_FALSE(magician.IsActiveSelf());
  offer.SetSkinToUnlock(PlayerSkinType::Military);
  EXPECT_EQ(offer.ToUnlock(), PlayerSkinType::Military);
  EXPECT_FALSE(ninja.IsActiveSelf()) << "a skin without a picture shows none";
  EXPECT_FALSE(magician.IsActiveSelf());
}

}  // namespace
