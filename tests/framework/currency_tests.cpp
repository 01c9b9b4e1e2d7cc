// Wallets: which wallets are read back at start, that every write is stored and flushed at once
// and announced in the bound world, the payout helpers, out-of-range access, and the provider's
// choice between the application container's facade and its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/container/AppContainer.h"
#include "framework/container/Container.h"
#include "framework/currency/CurrencyChangedSignal.h"
#include "framework/currency/CurrencyInstaller.h"
#include "framework/currency/CurrencyProvider.h"
#include "framework/currency/WalletUISystem.h"
#include "framework/currency/WalletsFacade.h"

namespace {

using namespace Modules::Currency;
namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using Engine::Prefs::PrefsStore;

// A preferences file in a scratch folder as the current store, and the log's errors recorded.
class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string, and the result is the
    // real folder name. It returns null on failure, which ends the set-up here.
    std::string pattern = (std::filesystem::temp_directory_path() / "lf-wallets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    // Path() is built from _dir, which therefore has to be set first.
    _store = PrefsStore::Open(Path());
    PlayerPrefs::SetStore(_store.get());
    // The sink keeps errors and drops everything else; it does not pass messages on to the
    // previous sink.
    _previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
      if (level == Engine::Log::Level::Error) Errors.emplace_back(text);
    });
  }
  // The sink refers to this fixture, so it is replaced first. The store is unregistered before it
  // is freed, and freed before its folder is removed.
  void TearDown() override {
    Engine::Log::SetSink(_previousSink);
    PlayerPrefs::SetStore(nullptr);
    _store.reset();
    std::filesystem::remove_all(_dir);
  }

  std::string Path() const { return (_dir / "prefs.db").string(); }
  // What another reader of the file sees: only values that were saved.
  int Committed(const std::string& key, int def = -1) const {
    // A second store is opened on the same file, so a value held only in the memory of the first
    // does not count. The default of -1 tells a missing key from a stored 0.
    return PrefsStore::Open(Path())->GetInt(key, def);
  }
  // Counts the signals still in the world. Where no system runs to remove them, that is the number
  // of announced writes so far.
  static int Signals(Engine::Ecs::World& world) {
    return world.GetPool<CurrencyChangedSignal>().Count();
  }

  std::vector<std::string> Errors;

 private:
  std::filesystem::path _dir;
  std::unique_ptr<PrefsStore> _store;
  Engine::Log::Sink _previousSink;
};

TEST_F(CurrencyTest, OnlyWalletsOtherThanOneAndTwoAreReadBack) {
  // Stores 11, 22, 33 and 44 for wallets 0 to 3.
  for (int i = 0; i < 4; ++i) PlayerPrefs::SetInt("c_wallet_" + std::to_string(i), 11 * (i + 1));
  WalletsFacade wallets(4);
  ASSERT_EQ(wallets.Wallets.size(), 4U);
  // Wallets 1 and 2 start at 0 although 22 and 33 are stored for them.
  const int expected[] = {11, 0, 0, 44};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(wallets.Wallets[static_cast<std::size_t>(i)].Amount(), expected[i]) << "wallet " << i;
    EXPECT_EQ(wallets.Wallets[static_cast<std::size_t>(i)].ID(), i);
  }
  wallets.Load();  // an explicit load reads every wallet
  // The round reward is wallet 1, so the 22 skipped at construction appears now.
  EXPECT_EQ(wallets.RoundReward().Amount(), 22);
}

TEST_F(CurrencyTest, EveryWriteIsFlushedAndAnnouncedOnlyWithAWorld) {
  Engine::Ecs::World world;
  WalletsFacade wallets(3);
  // No world is bound yet: the amount is stored, but nothing is announced.
  wallets.Player().SetAmount(7);
  EXPECT_EQ(Committed("c_wallet_0"), 7);
  EXPECT_EQ(Signals(world), 0);

  wallets.BindWorld(&world);
  wallets.Player().SetAmount(7);  // unchanged, still announced and stored
  wallets.Player().SetAmount(7);
  EXPECT_EQ(Signals(world), 2);

  // The facade outlives the world it was bound to.
  world.Destroy();
  // Two ways to lose a world: here it is destroyed but its object remains, while below the object
  // itself is freed. In both cases the write must still reach the file.
  wallets.Player().SetAmount(8);
  auto gone = std::make_unique<Engine::Ecs::World>();
  wallets.BindWorld(gone.get());
  gone.reset();
  wallets.Player().SetAmount(9);
  EXPECT_EQ(Committed("c_wallet_0"), 9);
}

TEST_F(CurrencyTest, PayoutHelpersMoveAmountsWithOneSignalPerWrite) {
  Engine::Ecs::World world;
  WalletsFacade wallets(3, &world);
  wallets.Player().SetAmount(40);
  wallets.RoundReward().SetAmount(25);
  // The two writes above have already been announced, so the helpers are measured from this count.
  const int before = Signals(world);

  // Adds 25 to 40 with a single write to the player's wallet. Clearing the reward is the second
  // write, which makes two signals.
  wallets.TransitRewardToPlayer();
  EXPECT_EQ(wallets.RoundReward().Amount(), 25);  // the reward stays until cleared
  wallets.ClearReward();
  EXPECT_EQ(wallets.Player().Amount(), 65);
  EXPECT_EQ(wallets.RoundReward().Amount(), 0);
  EXPECT_EQ(Signals(world) - before, 2);
  EXPECT_EQ(Committed("c_wallet_0"), 65);
  EXPECT_EQ(Committed("c_wallet_1"), 0);

  wallets.OfflineEarnings().SetAmount(5);
  const int beforeTransit = Signals(world);
  // Unlike the reward transfer, this one call both pays out, 65 + 5 = 70, and empties the source,
  // hence two signals.
  wallets.ConsumeOfflineEarnings();
  EXPECT_EQ(wallets.Player().Amount(), 70);
  EXPECT_EQ(wallets.OfflineEarnings().Amount(), 0);
  EXPECT_EQ(Signals(world) - beforeTransit, 2);
  EXPECT_EQ(Committed("c_wallet_2"), 0);
}

TEST_F(CurrencyTest, OutOfRangeWalletIsReportedAndNeverStored) {
  Engine::Ecs::World world;
  WalletsFacade wallets(3, &world);
  // Index 3 is one past the end of three wallets. The call still returns something that accepts an
  // amount, but that amount reaches no wallet, no key and no signal.
  wallets.Get(static_cast<WalletType>(3)).SetAmount(100);  // the diamond wallet is missing here
  wallets.Get(static_cast<WalletType>(-1)).SetAmount(100);
  EXPECT_EQ(Errors.size(), 2U);
  EXPECT_FALSE(PlayerPrefs::HasKey("c_wallet_3"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c_wallet_-1"));
  EXPECT_EQ(Signals(world), 0);
  for (const Wallet& wallet : wallets.Wallets) EXPECT_EQ(wallet.Amount(), 0);

  // With no wallets at all even index 0 is out of range, which adds the third error.
  WalletsFacade none(0);
  none.Player().SetAmount(1);
  EXPECT_EQ(Errors.size(), 3U);
}

TEST_F(CurrencyTest, InstallerBindsAFacadeOfItsWalletCount) {
  PlayerPrefs::SetInt("c_wallet_3", 5);
  for (const int total : {3, 4}) {
    CurrencyInstaller installer;
    // Skipped for 3, so that pass checks the installer's own default count.
    if (total != 3) installer.SetTotalWallets(total);
    Modules::Container::Container container;
    installer.Install(container);
    WalletsFacade* wallets = container.Component<WalletsFacade>();
    ASSERT_NE(wallets, nullptr);
    EXPECT_EQ(wallets->Wallets.size(), static_cast<std::size_t>(total));
    if (total == 4) {
      // Wallet 3 is one of those read back at construction, so the stored 5 is there without an
      // explicit load.
      EXPECT_EQ(wallets->Get(static_cast<WalletType>(3)).Amount(), 5);
    }
  }
}

// Builds the provider's group into a main group the way the bootstrap does, and runs it.
struct ProviderRun {
  // Declared first because both system groups refer to it; it is destroyed after them.
  Engine::Ecs::World World;
  Engine::Ecs::Systems Main{World};
  Engine::Ecs::Systems EndFrame{World, "EndFrame"};
  Engine::Ecs::Systems* Group = nullptr;
  WalletUISystem* UI = nullptr;

  // The provider gets the end-of-frame group before that group is initialised, so it can still add
  // its removal step there.
  explicit ProviderRun(CurrencyProvider& provider) {
    auto group = provider.GetSystems(World, EndFrame, Main);
    // The raw pointer is taken before ownership moves to Main and is valid only while Main keeps
    // the group.
    Group = group.get();
    Main.Add(std::move(group));
    Main.Init();
    EndFrame.Init();
    // The cast gives null if the first system is of another type, and at(0) throws if the group is
    // empty.
    UI = dynamic_cast<WalletUISystem*>(Group->GetAllSystems().at(0));
  }
  // Both groups shut down while the world they work on still exists.
  ~ProviderRun() {
    Main.Destroy();
    EndFrame.Destroy();
  }
};

TEST_F(CurrencyTest, ProviderSharesTheApplicationFacadeInItsWorld) {
  CurrencyInstaller installer;
  installer.SetTotalWallets(4);
  auto app = std::make_unique<Modules::Container::AppContainer>();
  app->SoInstallers().push_back(&installer);
  // The container must be awake before ProviderRun is made, because the provider looks for the
  // application's facade while building its group.
  app->Awake();
  WalletsFacade* shared = app->Component<WalletsFacade>();

  CurrencyProvider provider;
  ProviderRun run(provider);
  EXPECT_EQ(run.Group->GetName(), "currency");
  ASSERT_EQ(run.Group->GetAllSystems().size(), 1U);
  ASSERT_NE(run.UI, nullptr);
  EXPECT_EQ(run.UI->Wallets(), shared);

  shared->Player().SetAmount(3);
  // The facade was made without this world, so the signal shows that the provider bound it.
  EXPECT_EQ(Signals(run.World), 1);
  run.EndFrame.Run();  // the removal registered on the end-of-frame group
  EXPECT_EQ(Signals(run.World), 0);
}

TEST_F(CurrencyTest, ProviderWithoutApplicationContainerMakesThreeWallets) {
  PlayerPrefs::SetInt("c_wallet_0", 12);
  // A container left over from elsewhere would send the provider down the other path, so its
  // absence is checked first.
  ASSERT_EQ(Modules::Container::AppContainer::Instance(), nullptr);
  CurrencyProvider provider;
  ProviderRun run(provider);
  WalletsFacade* own = run.UI->Wallets();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Wallets.size(), 3U);
  EXPECT_EQ(own->Player().Amount(), 12);
  own->Player().SetAmount(13);
  // The provider's own facade is bound to the run's world as well.
  EXPECT_EQ(Signals(run.World), 1);

  // An application container whose facade is bound to nothing counts as none.
  auto app = std::make_unique<Modules::Container::AppContainer>();
  app->Awake();
  // A type bound to null is found without a throw, so the provider has to check the pointer itself
  // and then make its own wallets.
  app->Bind<WalletsFacade>(nullptr);
  ProviderRun second(provider);
  ASSERT_NE(second.UI->Wallets(), nullptr);
  EXPECT_NE(second.UI->Wallets(), own);
}

}  // namespace
