// The long run under the sanitizers: the bot plays the shipped game headless for many rounds in
// the test build (AddressSanitizer, UndefinedBehaviorSanitizer), and the run must end cleanly
// (any sanitizer report aborts it) with its memory flat from round to round.
//
// Minutes long, so it runs only when LF_SOAK_ROUNDS says how many rounds (scripts/test: 100).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Rounds played before memory counts as settled: the first rounds load and cache what later
// rounds reuse.
constexpr std::size_t WarmUpRounds = 10;
// How much resident memory may grow after the warm-up, in MiB.
constexpr double GrowthBoundMiB = 24.0;
// Frames allowed per round before the run counts as stuck.
constexpr int FramesPerRoundLimit = 12000;

TEST(Soak, TheBotPlaysManyRoundsWithoutReportsAndWithFlatMemory) {
  const char* wanted = std::getenv("LF_SOAK_ROUNDS");
  if (wanted == nullptr || std::atoi(wanted) <= 0) GTEST_SKIP() << "set LF_SOAK_ROUNDS to run the soak";
  const int rounds = std::atoi(wanted);
  ASSERT_GT(static_cast<std::size_t>(rounds), WarmUpRounds);

  const fs::path dir = fs::temp_directory_path() / ("lf-soak-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path summaryFile = dir / "summary.json";
  // A small quarantine: the sanitizer's own hold on freed memory would otherwise look like growth.
  const char* inherited = std::getenv("ASAN_OPTIONS");
  const std::string asan = std::string(inherited != nullptr ? inherited : "") + ":quarantine_size_mb=16";
  const std::string command = "ASAN_OPTIONS='" + asan + "' " + LF_APP_PATH + " --headless --bot --content " +
                              LF_CONTENT_DIR + " --data-dir " + (dir / "data").string() + " --rounds " +
                              std::to_string(rounds) + " --frames " + std::to_string(rounds * FramesPerRoundLimit) +
                              " --summary " + summaryFile.string() + " >" + (dir / "output.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run failed (a sanitizer report aborts it); see " << (dir / "output.txt");

  std::ifstream in(summaryFile);
  const nlohmann::json summary = nlohmann::json::parse(in);
  const int played = summary["rounds"]["won"].get<int>() + summary["rounds"]["lost"].get<int>();
  EXPECT_GE(played, rounds) << "stopped after " << summary["frames"] << " frames";
  EXPECT_EQ(summary["errors"], 0);
  const auto memory = summary["memory_mib_by_round"].get<std::vector<double>>();
  ASSERT_GT(memory.size(), WarmUpRounds);
  const double settled = memory[WarmUpRounds - 1];
  const double peak = *std::max_element(memory.begin() + WarmUpRounds, memory.end());
  EXPECT_LE(peak - settled, GrowthBoundMiB) << "after round " << WarmUpRounds << ": " << summary["memory_mib_by_round"];
  std::cout << "soak: " << played << " rounds, " << summary["frames"] << " frames, resident " << memory.front()
            << " MiB after round 1, " << settled << " after round " << WarmUpRounds << ", peak " << peak << ", last "
            << memory.back() << '\n';
  fs::remove_all(dir);
}

}  // namespace
