// The start-up road of a whole session: the banner shown and hidden through the SDK stand-in,
// the game scene loaded once after 0.89 s, the bootstrap's groups built, the screenshot key live
// in the game; and the executable's handling of its flags, broken content and a damaged save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "app/session/Session.h"
#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/input/Keyboard.h"
#include "engine/services/CallLog.h"
#include "framework/app/Myscreenshot.h"
#include "framework/ecs/EcsStartup.h"

namespace {

namespace fs = std::filesystem;

constexpr int F12 = Engine::Input::KeyCode::F1 + 11;

// Gives each test an empty folder of its own and two ways to run the game: in this process, where
// a test can look at scenes and systems, and as the built executable, where it sees the exit code,
// stderr and the files written.
class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two checkouts' runs of the same test out of each other's folder.
    _dir = fs::temp_directory_path() / ("lf-boot-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by a killed run is cleared first;
    // otherwise its save would change how the game starts.
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  Lanternfold::SessionOptions Options(const fs::path& content = LF_CONTENT_DIR) const {
    Lanternfold::SessionOptions options;
    options.DataDir = _dir / "data";
    options.ContentDir = content;
    options.EchoLog = false;
    return options;
  }

  // Runs the executable with flags; returns its exit code and puts stderr in `output`.
  int RunApp(const std::string& flags, std::string& output) const {
    const fs::path err = _dir / "stderr.txt";
    // The shell splits this text at spaces, so the flags and paths passed in must not contain any
    // within one argument.
    const std::string command = std::string(LF_APP_PATH) + " " + flags + " 2>" + err.string() + " >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    // system() returns a wait status, not the exit code: on Linux, exit code 2 arrives as 512. An
    // end by signal gives -1, which matches none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A file that cannot be opened gives an empty string, not an error; parsing that as JSON then
  // throws.
  static std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path _dir;
};

TEST_F(BootTest, BannerShownThenHiddenAndGameSceneLoadedOnceAfterTheDelay) {
  Lanternfold::Session session(Options());
  session.Boot();
  session.Run(300);

  std::vector<nlohmann::json> calls;
  for (const auto& entry : session.SdkLog().Entries()) {
    // Entries without an "api" key are passed over before the key is read, since [] on a const
    // JSON object needs the key to exist.
    if (entry.contains("api") && entry["api"].get<std::string>().starts_with("banner")) calls.push_back(entry);
  }
  // An ASSERT, because the lines below index both entries and must not run on a shorter list.
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[0]["api"], "banner_show");
  EXPECT_EQ(calls[1]["api"], "banner_hide");
  // The hide waits only for the end of the frame in which the SDK reported the banner shown.
  EXPECT_EQ(calls[1]["t"].get<int>() - calls[0]["t"].get<int>(), 1);

  const auto& scenes = session.SceneHistory();
  ASSERT_EQ(scenes.size(), 2U);
  EXPECT_EQ(scenes[0].Name, "Startup");
  EXPECT_EQ(scenes[1].Name, "Game");
  // Frames count as 1/60 s. 0.89 s is 53.4 frames, so frame 54 (0.90 s) is the earliest that
  // passes, and the three frames of slack end at 56.4, making frame 56 the last.
  const float loadedAt = static_cast<float>(scenes[1].Frame) / 60.0f;
  EXPECT_GE(loadedAt, 0.89f);
  EXPECT_LE(loadedAt, 0.89f + 3.0f / 60.0f);

  // The bootstrap of the game scene built its groups from the scene's provider list.
  auto roots = Engine::SceneManager::GetActiveScene().GetRootGameObjects();
  Modules::Ecs::EcsStartup* startup = nullptr;
  for (Engine::GameObject* root : roots) {
    if (auto* found = root->GetComponent<Modules::Ecs::EcsStartup>()) startup = found;
  }
  ASSERT_NE(startup, nullptr);
  ASSERT_NE(startup->GetMainSystems(), nullptr);
  const auto& members = startup->GetMainSystems()->GetAllSystems();
  ASSERT_GE(members.size(), 3U);  // time, the provider groups, EndFrame
  // The cast is unchecked, so it holds only while the members at these places are groups. Time
  // takes index 0, which puts the first provider group at 1; the size check above covers both
  // reads.
  EXPECT_EQ(static_cast<Engine::Ecs::Systems*>(members[1])->GetName(), "UICore");
  EXPECT_EQ(static_cast<Engine::Ecs::Systems*>(members.back())->GetName(), "EndFrame");

  EXPECT_EQ(session.Summary()["errors"], 0);
}

TEST_F(BootTest, TheScreenshotKeySavesAScreenshotDuringTheGame) {
  Lanternfold::Session session(Options());
  session.Boot();
  bool pressed = false;
  std::vector<std::string> written;
  Modules::App::Myscreenshot::SetKeyPressSource(
      [&pressed](int key) { return pressed && key == F12; });
  Modules::App::Myscreenshot::SetScreenshotWriter([&written](const std::string& file) { written.push_back(file); });
  // Two seconds of frames, well past the 0.89 s delay, so the key is pressed in the game scene and
  // not in the start-up one.
  session.Run(120);
  ASSERT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Game");

  pressed = true;
  session.Step();
  // The key is down for exactly one step; the further step with it up would show a second picture
  // if one press were counted twice.
  pressed = false;
  session.Step();
  // Both callbacks are static and refer to this test's locals, so they are emptied before those go
  // away, and ahead of the ASSERT below, which would return early on failure.
  Modules::App::Myscreenshot::SetKeyPressSource({});
  Modules::App::Myscreenshot::SetScreenshotWriter({});
  ASSERT_EQ(written.size(), 1U) << "one press, one picture";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(written[0].rfind("./Screenshot-", 0), 0U) << written[0];
}

TEST_F(BootTest, TwoRunsWithOneSeedWriteTheSameSummaryAndCalls) {
  std::string first, second, ignored;
  // Each run has its own data folder, so the second cannot load what the first saved and both
  // begin from the same state.
  ASSERT_EQ(RunApp("--headless --frames 120 --seed 7 --data-dir " + (_dir / "a").string() +
                       " --summary " + (_dir / "a.json").string(), ignored), 0);
  ASSERT_EQ(RunApp("--headless --frames 120 --seed 7 --data-dir " + (_dir / "b").string() +
                       " --summary " + (_dir / "b.json").string(), ignored), 0);
  first = ReadFile(_dir / "a.json");
  second = ReadFile(_dir / "b.json");
  EXPECT_EQ(first, second);
  EXPECT_EQ(ReadFile(_dir / "a" / "sdk.jsonl"), ReadFile(_dir / "b" / "sdk.jsonl"));

  const auto summary = nlohmann::json::parse(first);
  EXPECT_EQ(summary["frames"], 120);
  EXPECT_EQ(summary["errors"], 0);
}

TEST_F(BootTest, BrokenContentStopsWithTheFileAndFieldAndExitCodeTwo) {
  const fs::path content = _dir / "content";
  // The damage is done to a copy, which keeps the content shared with the other tests intact.
  fs::copy(LF_CONTENT_DIR, content, fs::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // session reads it.
  std::ofstream(content / "config" / "currency.json")
      << R"({"kind": "asset", "type": "Modules.Currency.CurrencyInstaller", "fields": {"_totalWallets": "four"}})";

  Lanternfold::Session session(Options(content));
  EXPECT_THROW(session.Boot(), Engine::Content::ContentError);

  std::string output;
  EXPECT_EQ(RunApp("--headless --frames 10 --content " + content.string() + " --data-dir " +
                       (_dir / "d").string(), output), 2);
  EXPECT_NE(output.find("currency.json"), std::string::npos) << output;
  EXPECT_NE(output.find("/fields/_totalWallets"), std::string::npos) << output;
}

TEST_F(BootTest, BadFlagsExitWithCodeTwo) {
  std::string output;
  EXPECT_EQ(RunApp("--frames many", output), 2);
  EXPECT_EQ(RunApp("--no-such-flag", output), 2);
  EXPECT_EQ(RunApp("--help", output), 0);
}

TEST_F(BootTest, DamagedSaveIsMovedAsideAndTheGameStartsOnDefaults) {
  // SetUp makes only the outer folder, and an output stream does not create missing directories.
  fs::create_directories(_dir / "data");
  std::ofstream(_dir / "data" / "prefs.db") << "this is not a database, it is a lantern";
  std::string output;
  ASSERT_EQ(RunApp("--headless --frames 120 --data-dir " + (_dir / "data").string() + " --summary " +
                       (_dir / "s.json").string(), output), 0);
  EXPECT_TRUE(fs::exists(_dir / "data" / "prefs.db.damaged-1"));
  // The damaged store counts as exactly one error, yet the run still ends with exit code 0.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(_dir / "s.json"))["errors"], 1);
}

}  // namespace
