// The play screen's HUD on the shipped content: the wave bar follows the waves a level sends,
// the boss warning speaks a while after a boss comes on a boss level, the barrel shop tells whether the coins
// cover a barrel, and the coins label shows what a game system paid in the very frame it paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/container/AppContainer.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/enemies/Components.h"
#include "tests/game/screens_Fixture.h"

namespace {

using namespace ScreenTests;
namespace Data = Modules::QX::Data;

constexpr int PlayScreen = 1;  // MainLayer

Data::SpawnWave OneWalker(float wait) {
  Data::SpawnWave wave;
  wave.Position = Data::SpawnerType::Center;
  wave.Type = Data::WaveType::Classic;
  wave.Enemy = Data::EnemyTypes::Simple;
  wave.SpawnCount = 1;
  wave.NextWaveWaitTime = wait;
  return wave;
}

class Hud : public LobbyScreens {
 protected:
  Hud() { _keepWaves = true; }

  // Play of level `wave` of the first world, whose level configuration `prepare` changes before
  // the level stands (the wave bar counts the level's waves as it spawns).
  template <class F>
  void PlayLevel(int wave, F&& prepare, int coins = 0) {
    Engine::Prefs::PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
    PrepareProgress(1, wave);
    Engine::Prefs::PlayerPrefs::SetInt("c_wallet_0", coins);
    Start();
    Data::LevelsConfig* levels = ScenarioConfigs::Find<Data::LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    _level = levels->GetConfig(1, wave);
    ASSERT_NE(_level, nullptr);
    prepare(*_level);
    ASSERT_TRUE(RunUntilLobby());
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(RunUntilPlay());
    ASSERT_TRUE(RunUntil([this] { return Shows(MainLayer, PlayScreen); }, 5));
  }
  float Bar(int slider) {
    Engine::Transform* found = Find(MainLayer, PlayScreen, "WaveProgress/Slider" + std::to_string(slider));
    auto* bar = found != nullptr ? found->GetGameObject().GetComponent<Engine::UI::Slider>() : nullptr;
    EXPECT_NE(bar, nullptr);
    return bar != nullptr ? bar->GetValue() : -1.0f;
  }
  bool BossWarning() { return Active(MainLayer, PlayScreen, "BossText/Label"); }
  bool ShopLooksAffordable() { return !Active(MainLayer, PlayScreen, "BarrelShop/Buy0/FadeAvailability"); }
  std::string CoinsLabel() { return Text(MainLayer, PlayScreen, "Coins/Amount"); }

  Data::SpawnConfig* _level = nullptr;
};

TEST_F(Hud, TheWaveBarStepsWithEachWaveSentAndTheBlocksEarlierLevelsStandFull) {
  PlayLevel(7, [](Data::SpawnConfig& level) { level.Waves = {OneWalker(0.6f), OneWalker(0.6f), OneWalker(0.6f)}; });
  Step();
  EXPECT_FLOAT_EQ(Bar(0), 1.0f) << "level 7 is the second of its block of five, after level 6";
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(Bar(i), 0.0f) << "slider " << i;

  // Each wave's step holds for longer than the bar's slide, so every step is seen at rest.
  std::vector<float> plateaus;
  float last = -1.0f;
  int still = 0;
  const bool sent = RunUntil(
      [&] {
        const float value = Bar(1);
        still = value == last ? still + 1 : 0;
        last = value;
        if (still == 15 && (plateaus.empty() || plateaus.back() != value)) plateaus.push_back(value);
        // The round may end, and its wave cursor rewind, soon after the last wave.
        return (plateaus.size() == 3 && still > 20) || In<Modules::States::RoundCompletedState>();
      },
      20 * 60);
  ASSERT_TRUE(sent);
  ASSERT_EQ(plateaus.size(), 3U);
  EXPECT_NEAR(plateaus[0], 0.0f, 1e-5f) << "the first wave";
  EXPECT_NEAR(plateaus[1], 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(plateaus[2], 2.0f / 3.0f, 1e-5f) << "the last of three waves";
  EXPECT_FALSE(BossWarning()) << "no boss on this level";
}

TEST_F(Hud, TheBossWarningShowsFiveSecondsAfterTheBossComesThenFades) {
  PlayLevel(15, [](Data::SpawnConfig& level) {
    ASSERT_TRUE(level.IsLevelWithBoss) << "the world's last level is its boss's";
    level.Waves = {OneWalker(30.0f)};
  });
  // No level-up, whose choice of upgrades would pause play and the warning with it.
  for (int& threshold : ScenarioConfigs::Find<Data::PlayerExperienceConfig>()->ExpToEachLevel) threshold += 100000;
  Step();
  EXPECT_FALSE(BossWarning());
  // The boss's arrival as the spawner announces it: a boss entity with its spawn signal.
  Engine::Ecs::World& world = World();
  const Engine::Ecs::Entity boss = world.NewEntity();
  world.GetPool<Modules::QX::Enemies::BossTag>().Add(boss);
  world.GetPool<Modules::QX::Enemies::SpawnedSignal>().Add(boss);
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames, BossWarning(); }, 6 * 60));
  EXPECT_NEAR(frames, 5 * 60, 3);
  frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames, !BossWarning(); }, 7 * 60)) << "shaken for 1 s, faded for 5 s";
  EXPECT_NEAR(frames, 6 * 60, 3);
}

TEST_F(Hud, TheShopFollowsTheCoinsAndTheCoinsLabelShowsAPurchaseInItsFrame) {
  PlayLevel(2, [](Data::SpawnConfig& level) { level.Waves = {OneWalker(30.0f)}; }, /*coins=*/200);
  Step();
  EXPECT_EQ(CoinsLabel(), "200");
  EXPECT_TRUE(ShopLooksAffordable()) << "a barrel costs 150";
  ASSERT_TRUE(Press(MainLayer, PlayScreen, "Buy0"));
  Step();  // the purchase is paid in the game's systems, after the wallet labels' group
  EXPECT_EQ(CoinsLabel(), "50");
  EXPECT_FALSE(ShopLooksAffordable());

  auto* wallets = Modules::Container::AppContainer::Instance()->Component<Modules::Currency::WalletsFacade>();
  ASSERT_NE(wallets, nullptr);
  wallets->Player().SetAmount(150);
  Step();
  EXPECT_TRUE(ShopLooksAffordable()) << "exactly the cost";
  EXPECT_EQ(CoinsLabel(), "150");
}

}  // namespace
