// Parts placed on screens: wallet labels (filled on a wallet change or a UI update, and only
// then) and the vibration switch (its pictures, the stored toggle and the press bounce).
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/Label.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/CurrencyChangedSignal.h"
#include "framework/currency/WalletUI.h"
#include "framework/currency/WalletUISystem.h"
#include "framework/currency/WalletUIView.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/vibro/VibroSwitchButton.h"
#include "tests/framework/uicore_Fixture.h"

namespace UICoreTests {
namespace {

using Modules::Currency::WalletType;
using Modules::Currency::WalletUI;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Fixture for parts that read or write player preferences. An in-memory store is installed before
// the base fixture starts and detached after it has stopped, so code run by either of them, or by
// a test between them, works on this store.
class ScreenParts : public ScreenCoreFixture {
 protected:
  void SetUp() override {
    PlayerPrefs::SetStore(_store.get());
    ScreenCoreFixture::SetUp();
  }
  void TearDown() override {
    ScreenCoreFixture::TearDown();
    // PlayerPrefs holds a plain pointer, so it is cleared here, while _store still exists.
    PlayerPrefs::SetStore(nullptr);
  }

  // Makes a root object that carries both the WalletUI and the text it writes to. The "-" is a
  // marker: as long as it is there, no system has written the label. The caller still has to call
  // Init on the result.
  WalletUI& Label(const std::string& name, WalletType wallet) {
    GameObject& object = Scene().CreateRoot(name);
    auto& ui = object.AddComponent<WalletUI>();
    ui.Wallet = wallet;
    ui.Text = &object.AddComponent<Engine::UI::Label>();
    ui.Text->SetText("-");
    return ui;
  }

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
};

TEST_F(ScreenParts, WalletLabelsFollowChangesAndUIUpdates) {
  // Stored before the facade is built; the diamonds label, bound to wallet 3, later shows this 7.
  PlayerPrefs::SetInt("c_wallet_3", 7);
  Modules::Currency::WalletsFacade wallets(4, &world);
  Engine::Ecs::Systems systems(world);
  systems.Add<Modules::Currency::WalletUISystem>();
  systems.Inject(&wallets);
  // Signal removal sits in a Systems group of its own, so the test decides when a frame ends and
  // can run the label system with or without the signal present.
  Engine::Ecs::Systems endFrame(world, "EndFrame");
  endFrame.DelHere<Modules::Currency::CurrencyChangedSignal>();
  systems.Init();
  endFrame.Init();
  WalletUI& reward = Label("Reward", WalletType::RoundReward);
  WalletUI& diamonds = Label("Diamonds", static_cast<WalletType>(3));
  reward.Init(world, world.NewEntity());
  diamonds.Init(world, world.NewEntity());
  // One view for each label's Init, which is how the system finds them.
  EXPECT_EQ(world.GetPool<Modules::Currency::WalletUIView>().Count(), 2);

  systems.Run();
  EXPECT_EQ(reward.Text->GetText(), "-") << "nothing asked for a refresh";

  // Only the round reward changes, yet the diamonds label is expected to be filled in the same run
  // as well.
  wallets.RoundReward().SetAmount(12500);
  systems.Run();
  EXPECT_EQ(reward.Text->GetText(), "12500") << "plain digits, in the frame of the change";
  EXPECT_EQ(diamonds.Text->GetText(), "7");

  endFrame.Run();  // the wallet's signal is gone at the end of its frame
  // Putting the marker back makes another write visible; with the signal removed, the next run
  // must leave it alone.
  reward.Text->SetText("-");
  systems.Run();
  EXPECT_EQ(reward.Text->GetText(), "-");
  // The update request sits on a new entity, not on the entity of either label.
  world.GetPool<UIUpdate>().Add(world.NewEntity());
  systems.Run();
  EXPECT_EQ(reward.Text->GetText(), "12500") << "refreshed on a UI update";
  systems.Destroy();
}

// Adds an app container with the vibration settings bound in it, ready before a test creates the
// switch.
class VibroSwitch : public ScreenParts {
 protected:
  void SetUp() override {
    ScreenParts::SetUp();
    _app = std::make_unique<Modules::Container::AppContainer>();
    _app->Awake();
    settings = std::make_shared<Modules::Vibro::VibroSettings>();
    // The test and the container share one settings object, so a SetVibro call in a test changes
    // the state the switch works with.
    _app->Bind<Modules::Vibro::VibroSettings>(settings);
  }
  void TearDown() override {
    // The default scheduler is shared between tests. Tweens are stopped first, while the objects
    // they scale are still there.
    Engine::Tween::Default().KillAll();
    _app.reset();
    ScreenParts::TearDown();
  }

  // Call it after the settings are in the wanted state, since the picture is chosen when the
  // object awakens. It also fills on and off, which point to objects owned by the scene.
  Modules::Vibro::VibroSwitchButton& MakeSwitch() {
    GameObject& object = Scene().CreateRoot("VibroSwitch");
    object.SetActive(false);  // awakens once its views are set
    on = &Engine::CreateChild(object.GetTransform(), "On");
    off = &Engine::CreateChild(object.GetTransform(), "Off");
    auto& button = object.AddComponent<Modules::Vibro::VibroSwitchButton>();
    button.SetViews(&on->GetTransform(), &off->GetTransform());
    object.SetActive(true);
    return button;
  }

  std::shared_ptr<Modules::Vibro::VibroSettings> settings;
  GameObject* on = nullptr;
  GameObject* off = nullptr;

 private:
  std::unique_ptr<Modules::Container::AppContainer> _app;
};

TEST_F(VibroSwitch, ShowsTheSharedStateAtAwakening) {
  settings->SetVibro(false);  // changed elsewhere before the switch exists
  MakeSwitch();
  EXPECT_FALSE(on->IsActiveSelf());
  EXPECT_TRUE(off->IsActiveSelf());
}

TEST_F(VibroSwitch, APressTogglesStoresAndBounces) {
  settings->SetVibro(true);
  auto& button = MakeSwitch();
  Engine::Transform& transform = button.GetGameObject()->GetTransform();

  button.OnPointerDown({});
  EXPECT_FALSE(Modules::Vibro::VibroSettings::VibroEnabled);
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("vibro_enabled", -1), 0);
  EXPECT_FALSE(on->IsActiveSelf());
  EXPECT_TRUE(off->IsActiveSelf());
  EXPECT_EQ(transform.GetLocalScale(), glm::vec3(1.1f)) << "applied at once";
  // The tolerance accepts 1.02 to 1.08, which shuts out both the start scale of 1.1 and the rest
  // scale of 1.
  Engine::Tween::Default().Update(0.1f, 0.1f);
  EXPECT_NEAR(transform.GetLocalScale().x, 1.05f, 0.03f);

  button.OnPointerDown({});  // a second press restarts the bounce
  EXPECT_EQ(transform.GetLocalScale(), glm::vec3(1.1f));
  // One playing tween means the second press replaced the first bounce instead of adding another
  // that would scale the same transform.
  EXPECT_EQ(Engine::Tween::Default().PlayingCount(), 1U);
  Engine::Tween::Default().Update(0.25f, 0.25f);
  EXPECT_EQ(transform.GetLocalScale(), glm::vec3(1.0f));
  EXPECT_TRUE(Modules::Vibro::VibroSettings::VibroEnabled);
  EXPECT_EQ(PlayerPrefs::GetInt("vibro_enabled", -1), 1) << "two toggles leave it as it was";
  EXPECT_TRUE(on->IsActiveSelf());
}

}  // namespace
}  // namespace UICoreTests
