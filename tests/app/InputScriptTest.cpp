// Pointer scripts (--input): what each step does frame by frame, the lines refused with their
// number, and, through the built executable, a script pressing the lobby's named button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "app/bot/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/screens/ScreenIds.h"

namespace {

namespace fs = std::filesystem;
using Engine::Input::PointerSample;
using Lanternfold::Bot::InputScript;

InputScript Parsed(const std::string& text) {
  std::string error;
  auto script = InputScript::Parse(text, error);
  EXPECT_TRUE(script) << error;
  return script ? std::move(*script) : *InputScript::Parse("", error);
}

TEST(InputScript, StepsPlayFrameByFrameAndTheFingerEndsUp) {
  InputScript script = Parsed(
      "# lobby\n"
      "tap 10 20\n"
      "\n"
      "wait 2   # let it settle\n"
      "drag 0 0 10 4 2\n");
  std::vector<PointerSample> samples;
  for (int frame = 0; frame < 10; ++frame) samples.push_back(script.Sample(frame));
  const std::vector<PointerSample> expected = {
      {true, {10, 20}}, {false, {10, 20}},                   // the tap: down, then up
      {false, {10, 20}}, {false, {10, 20}},                  // two frames of waiting
      {true, {0, 0}},   {true, {5, 2}},   {true, {10, 4}},  // the drag reaches its end after 2
      {false, {10, 4}},                                      // and lets go there
      {false, {10, 4}}, {false, {10, 4}},
  };
  EXPECT_EQ(samples, expected);
  EXPECT_TRUE(script.Finished());
}

TEST(InputScript, ANamedButtonThatNeverShowsIsGivenUpAndCounted) {
  Engine::Runtime runtime;  // no scene: the button never shows
  Engine::Log::SetConsoleEnabled(false);
  InputScript script = Parsed("tap NoSuchButton\ntap 1 1\n");
  for (int frame = 0; frame < InputScript::MaxButtonWaitFrames; ++frame) {
    EXPECT_FALSE(script.Sample(frame).Down);
  }
  EXPECT_EQ(script.MissedButtons(), 1);
  EXPECT_TRUE(script.Sample(InputScript::MaxButtonWaitFrames).Down) << "the next step goes on";
  Engine::Log::SetConsoleEnabled(true);
}

TEST(InputScript, LinesThatAreNoStepAreRefusedWithTheirNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait\n", "line 1"},
      {"wait -3\n", "line 1"},
      {"tap 1\n", ""},  // one word after tap is a button name: valid
      {"\n# fine\nhop 1 2\n", "line 3"},
      {"tap 1 two\n", "line 1"},
      {"drag 0 0 1 1\n", "line 1"},
      {"wait 1\ndrag 0 0 1 1 nan\n", "line 2"},
      {"tap 1 2 3\n", "line 1"},
  };
  for (const auto& [text, where] : cases) {
    std::string error;
    const bool parsed = InputScript::Parse(text, error).has_value();
    EXPECT_EQ(parsed, where.empty()) << text;
    if (!where.empty()) {
      EXPECT_EQ(error.rfind(where + ":", 0), 0U) << error;
    }
  }
}

class InputScriptApp : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() /
           ("lf-input-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  int Run(const std::string& flags) const {
    const std::string command = std::string(LF_APP_PATH) + " --headless --content " + LF_CONTENT_DIR +
                                " --data-dir " + (_dir / "data").string() + " " + flags + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json Summary(const std::string& name) const {
    std::ifstream in(_dir / name);
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(_dir / name) << text; }

  fs::path _dir;
};

// The lobby of a second start waits for a tap: a script that names its button gets into play,
// and the same frames without it stay in the lobby.
TEST_F(InputScriptApp, PressesTheLobbysStartButtonByName) {
  ASSERT_EQ(Run("--frames 400"), 0);  // the first start plays at once and keeps the game started
  Write("start.txt", "wait 30\ntap TapToStart\n");
  ASSERT_EQ(Run("--frames 600 --input " + (_dir / "start.txt").string() + " --summary " +
                (_dir / "scripted.json").string()),
            0);
  ASSERT_EQ(Run("--frames 600 --summary " + (_dir / "idle.json").string()), 0);

  namespace Screens = Modules::QX::Screens;
  const nlohmann::json gamePlay = {static_cast<int>(Screens::Layers::MainLayer),
                                   static_cast<int>(Screens::MainScreens::GamePlay)};
  const auto played = [&](const nlohmann::json& summary) {
    const auto& shown = summary["screens_shown"];
    return std::find(shown.begin(), shown.end(), gamePlay) != shown.end();
  };
  const nlohmann::json scripted = Summary("scripted.json");
  EXPECT_EQ(scripted["input"]["buttons_tapped"], 1);
  EXPECT_EQ(scripted["input"]["buttons_missed"], 0);
  EXPECT_TRUE(scripted["input"]["finished"]);
  EXPECT_EQ(scripted["errors"], 0);
  EXPECT_TRUE(played(scripted)) << scripted["screens_shown"];
  EXPECT_FALSE(played(Summary("idle.json"))) << "the lobby waits without the tap";
}

TEST_F(InputScriptApp, ABadScriptExitsWithCodeTwoAndTheBotCannotShareThePointer) {
  Write("bad.txt", "tap\n");
  EXPECT_EQ(Run("--frames 1 --input " + (_dir / "bad.txt").string()), 2);
  Write("good.txt", "wait 1\n");
  EXPECT_EQ(Run("--frames 1 --bot --input " + (_dir / "good.txt").string()), 2);
  EXPECT_EQ(Run("--frames 1 --input " + (_dir / "missing.txt").string()), 2);
}

}  // namespace
