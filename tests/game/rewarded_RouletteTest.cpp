// The roulette's arithmetic and what its content may not hold: the wallet's count-up steps, a
// sector without a multiplier, and the refusals at load (no coins, a wheel that never turns, a
// count-up outlasting the payout, a wheel without sectors).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/ContentError.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/Registration.h"
#include "game/data/AdsConfig.h"
#include "game/rewarded/CoinAnimationProcessing.h"
#include "game/rewarded/MoneyMultiplierUI.h"

namespace {

namespace fs = std::filesystem;
using Modules::QX::Data::AdsConfig;
using Modules::QX::Data::RouletteSectorType;
using Modules::QX::Rewarded::CoinAnimationProcessing;
using Modules::QX::Rewarded::MoneyMultiplierUI;

struct CountUp {
  int Start;
  float Value;
  int Coins;
  std::vector<int> Wallet;  // after each step
};

TEST(RewardedCountUp, StepsByTheRoundedShareAndEndsAtExactlyThePayout) {
  const CountUp cases[] = {
      {0, 10.0f, 3, {3, 6, 10}},    // short by rounding: the last step makes it up
      {0, 11.0f, 2, {6, 11}},       // 5.5 rounds to 6: the second step is capped
      {40, 37.5f, 1, {78}},         // the payout itself rounds half to even (38)
      {0, 12.5f, 5, {2, 4, 6, 8, 12}},  // 2.5 rounds to 2 per step, 12.5 to 12
  };
  for (const CountUp& test : cases) {
    for (int step = 0; step < test.Coins; ++step) {
      EXPECT_EQ(CoinAnimationProcessing::WalletAfterStep(test.Start, test.Value, test.Coins, step),
                test.Wallet[static_cast<std::size_t>(step)])
          << test.Value << " in " << test.Coins << " steps, step " << step;
    }
  }
}

TEST(RewardedRoulette, ASectorWithoutMultiplierPaysOnceAndLogsAnError) {
  Engine::Log::SetConsoleEnabled(false);
  AdsConfig config;
  config.RewardedConfig.RouletteData[RouletteSectorType::Top] = 5.0f;
  Engine::GameObject object("Roulette");
  auto& roulette = object.AddComponent<MoneyMultiplierUI>();
  roulette.SetAdsConfig(&config);

  const int errors = Engine::Log::ErrorCount();
  EXPECT_FLOAT_EQ(roulette.MultiplierOf(RouletteSectorType::Top), 5.0f);
  EXPECT_EQ(Engine::Log::ErrorCount(), errors);
  EXPECT_FLOAT_EQ(roulette.MultiplierOf(RouletteSectorType::LeftUp), 1.0f);
  EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
  Engine::Log::SetConsoleEnabled(true);
}

// A content root of its own holding one rewarded configuration and, optionally, a roulette.
class RewardedContent : public ::testing::Test {
 protected:
  void SetUp() override {
    Modules::QX::RegisterGameTypes();
    _root = fs::temp_directory_path() / ("lf-rewarded-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    fs::create_directories(_root / "config");
  }
  void TearDown() override {
    Engine::Templates::Clear();
    Engine::SceneManager::ClearRegisteredScenes();
    fs::remove_all(_root);
  }

  void WriteAds(const std::string& rewardedFields) {
    std::ofstream(_root / "config/ads.json") << R"({"kind": "asset", "type": "Modules.QX.Data.AdsConfig",
        "fields": {"RewardedConfig": {)" + rewardedFields + "}}}";
  }
  // The ContentError's message, or "" when the content loaded.
  std::string LoadError() {
    try {
      Engine::Content::Loader(_root).LoadAll();
    } catch (const Engine::Content::ContentError& error) {
      return error.what();
    }
    return {};
  }

  fs::path _root;
};

constexpr const char* kValidAds =
    R"("MiniGameMoveTime": 2, "ParticlesAmount": 8, "Duration": 0.8, "ParticleDelayPercent": 0.5, )"
    R"("WaitForRevive": 5, "LevelBoostShowTime": 6)";

TEST_F(RewardedContent, RefusesOffersThatCannotWorkNamingTheField) {
  struct Case {
    const char* Fields;
    const char* Field;  // expected in the message; null: loads
  };
  const Case cases[] = {
      {kValidAds, nullptr},
      {R"("MiniGameMoveTime": 2, "ParticlesAmount": 0, "Duration": 0.8, "WaitForRevive": 5, "LevelBoostShowTime": 6)",
       "ParticlesAmount"},
      {R"("MiniGameMoveTime": 0, "ParticlesAmount": 8, "Duration": 0.8, "WaitForRevive": 5, "LevelBoostShowTime": 6)",
       "MiniGameMoveTime"},
      {R"("MiniGameMoveTime": -1, "ParticlesAmount": 8, "Duration": 0.8, "WaitForRevive": 5, "LevelBoostShowTime": 6)",
       "MiniGameMoveTime"},
      // A revive countdown or a boost showing of no length.
      {R"("MiniGameMoveTime": 2, "ParticlesAmount": 8, "Duration": 0.8, "LevelBoostShowTime": 6)", "WaitForRevive"},
      {R"("MiniGameMoveTime": 2, "ParticlesAmount": 8, "Duration": 0.8, "WaitForRevive": -1, "LevelBoostShowTime": 6)",
       "WaitForRevive"},
      {R"("MiniGameMoveTime": 2, "ParticlesAmount": 8, "Duration": 0.8, "WaitForRevive": 5, "LevelBoostShowTime": 0)",
       "LevelBoostShowTime"},
      // 8 coins over 4 s, half of each slot a delay: the count-up runs 1.75 s past the first coin.
      {R"("MiniGameMoveTime": 2, "ParticlesAmount": 8, "Duration": 4, "ParticleDelayPercent": 0.5, "WaitForRevive": 5, )"
       R"("LevelBoostShowTime": 6)",
       "ParticleDelayPercent"},
      // Exactly one second past the first coin still ends with the payout.
      {R"("MiniGameMoveTime": 2, "ParticlesAmount": 2, "Duration": 4, "ParticleDelayPercent": 0.5, "WaitForRevive": 5, )"
       R"("LevelBoostShowTime": 6)",
       nullptr},
  };
  for (const Case& test : cases) {
    WriteAds(test.Fields);
    const std::string error = LoadError();
    if (test.Field == nullptr) {
      EXPECT_EQ(error, "") << test.Fields;
    } else {
      EXPECT_NE(error.find(std::string("RewardedConfig/") + test.Field), std::string::npos) << error;
    }
  }
}

TEST_F(RewardedContent, RefusesARouletteWithoutSectors) {
  WriteAds(kValidAds);
  fs::create_directories(_root / "templates");
  std::ofstream(_root / "templates/roulette.json") << R"({"kind": "template", "root": {"name": "Roulette",
      "components": [{"type": "Modules.QX.Rewarded.MoneyMultiplierUI", "fields": {"_rouletteSectors": []}}]}})";
  const std::string error = LoadError();
  EXPECT_NE(error.find("_rouletteSectors"), std::string::npos) << error;
  EXPECT_NE(error.find("templates/roulette"), std::string::npos) << "names the file: " << error;
}

}  // namespace
