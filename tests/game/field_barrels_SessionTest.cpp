// Bought barrels over a long session on the shipped content: bought in the play screen's shop,
// they stand on the wall again at every level the game puts up (won, lost, or after the game
// restarts), and the wall, the shop's buttons, the run's count and the stored
// "zda_wall_player_bought_barrel" agree throughout.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/uicore/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/battlefield/BarrelShopUI.h"
#include "game/battlefield/BuyBarrelButton.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/progression/Components.h"
#include "tests/game/flow_round_Support.h"

namespace RoundTests {
namespace {

namespace Enemies = Modules::QX::Enemies;
using Modules::QX::Data::PlayerDataSerializer;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Plays the whole game through RoundScenario and compares four views of the same number after each
// change of level: barrels standing, shop buttons still open, the run's count and the stored
// value. Purchases go through the shop's own buttons, so the buying path is the one a player uses.
// LevelStands has to run after a level is put up and before the comparison, because the barrels
// are placed again by the wall update it posts. The single test goes from plain wins to a
// checkpoint, a loss and a restart, carrying the same barrels along.
constexpr const char* StoredKey = "zda_wall_player_bought_barrel";

class BarrelSession : public RoundScenario {
 protected:
  // The replay of the upgrade levels at a level's spawn sets the wall anew; this stands in for it.
  void LevelStands() {
    Post<Modules::QX::Progression::UpdateWallSignal>();
    // The signal is only posted above; these steps let the systems take it up and place the
    // barrels before anyone counts.
    Step(2);
  }
  int OnTheWall() {
    int standing = 0;
    auto& views = World().GetPool<Modules::ViewHub::OrvaneView>();
    for (const Engine::Ecs::Entity e : World().Filter<Enemies::Barrel, Modules::ViewHub::OrvaneView>().End()) {
      const Engine::GameObject* object = views.Get(e).EngineObject.Get();
      // A barrel entity may have a view whose object is gone or switched off, so only objects
      // active in the scene count as standing.
      if (object != nullptr && object->IsActiveInHierarchy()) ++standing;
    }
    return standing;
  }
  Enemies::BarrelShopUI* Shop() {
    for (const Engine::Ecs::Entity e : World().Filter<Modules::UICore::UIScreen>().End()) {
      const auto* screen = World().GetPool<Modules::UICore::UIScreen>().Get(e).Screen.Get();
      if (screen == nullptr) continue;
      if (auto* shop = screen->GetGameObject()->GetComponentInChildren<Enemies::BarrelShopUI>(true)) return shop;
    }
    return nullptr;
  }
  int ShopOffers() {
    Enemies::BarrelShopUI* shop = Shop();
    EXPECT_NE(shop, nullptr);
    int offered = 0;
    if (shop != nullptr)
      for (const auto& button : shop->GetButtons())
        if (button.Get() != nullptr && button->GetButton()->IsEnabled()) ++offered;
    return offered;
  }
  void Buy() {
    Enemies::BarrelShopUI* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // Presses the first button still enabled, so repeated calls fill the slots in list order.
    // Running out of buttons is a test failure and not a silent no-op.
    for (const auto& button : shop->GetButtons()) {
      if (button.Get() == nullptr || !button->GetButton()->IsEnabled()) continue;
      button->GetButton()->OnClick().Invoke();
      Step(2);
      return;
    }
    ADD_FAILURE() << "no button left to buy with";
  }
  void ExpectAgreement(int bought, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(PlayerDataSerializer::GetBarrelsBought(), bought);
    EXPECT_EQ(OnTheWall(), bought) << "each bought barrel stands on the wall";
    // Open and bought slots must add up to all the buttons: with three slots and two bought, one
    // is still on offer.
    EXPECT_EQ(ShopOffers(), static_cast<int>(Shop()->GetButtons().size()) - bought);
  }
  void WinAndGoOn() {
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(TakePlainMoney());
    ASSERT_TRUE(RunUntilPlay());
    LevelStands();
  }
};

TEST_F(BarrelSession, BoughtBarrelsStandOnTheWallAtEveryLevelAndTheCountsAgree) {
  // The money is stored before Start so that the game finds it when it loads; it has to last for
  // all three purchases.
  PlayerPrefs::SetInt("c_wallet_0", 5000);
  Start();
  ASSERT_TRUE(RunUntilPlay());
  LevelStands();
  ExpectAgreement(0, "first level");
  Buy();
  Buy();
  ExpectAgreement(2, "two bought");

  WinAndGoOn();  // level 2
  ExpectAgreement(2, "level 2");
  WinAndGoOn();  // level 3
  ExpectAgreement(2, "level 3");
  // WinAndGoOn doesn't fit here, since this win leads through the results screen and the lobby
  // instead of straight into the next level.
  ASSERT_TRUE(RunUntilWon());
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundCompletedScreen)) << "level 4 is a checkpoint";
  ASSERT_TRUE(RunUntilLobby());
  LevelStands();
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt(StoredKey, -1), 2) << "saved with the checkpoint";
  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay(3));
  Step();
  ExpectAgreement(2, "the checkpoint level");

  // Posting the death directly loses the level without playing the fight out.
  Post<Modules::QX::Hero::PlayerDeadTag>();  // lose it
  Step();
  ASSERT_TRUE(TakePlainMoney());
  ASSERT_TRUE(ContinueFromResults(RoundFailedScreen));
  ASSERT_TRUE(RunUntilLobby());
  // The wall is set while still in the lobby, before the tap that starts play.
  LevelStands();
  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay(3));
  Step();
  ExpectAgreement(2, "after the loss");
  EXPECT_EQ(PlayerPrefs::GetInt(StoredKey, -1), 2);

  // After a restart the count can only come from what was stored, so the agreement below also
  // tests loading.
  RestartGame();
  ASSERT_TRUE(RunUntilLobby());
  LevelStands();
  ASSERT_TRUE(TapToStart());
  ASSERT_TRUE(RunUntilPlay(3));
  Step();
  ExpectAgreement(2, "after the game restarted");
  // Buying again shows that the restored shop still has its one free slot open and working.
  Buy();
  ExpectAgreement(3, "the third");
  WinAndGoOn();
  ExpectAgreement(3, "every slot filled, at the next level too");
}

}  // namespace
}  // namespace RoundTests
