// The lanternfold executable: reads the flags and runs a session.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/bot/InputScript.h"
#include "app/session/Session.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/window/WindowSession.h"
#include "framework/app/ApplicationSettings.h"

namespace {

// Parses the flags, reads the pointer script if one is given, opens the window and steps a session
// frame by frame until a limit is reached or the window closes. The script and the window are made
// before the session, which is handed both and is destroyed first. After the loop come the last
// screenshot and the JSON summary, whichever condition ended it. Bad flags, a bad script and
// broken content all return ExitBadInput.
constexpr int ExitBadInput = 2;
constexpr int HeadlessDefaultFrames = 18000;  // five minutes of game time at 60 frames a second

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the path would become relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "lanternfold";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local/share/lanternfold";
  }
  return "lanternfold-data";
}

// "shot.png" at frame 700 is "shot-000700.png": names that sort by frame.
std::string FrameShotName(const std::filesystem::path& file, int frame) {
  // Only the last part of the path changes, so "out/shot.png" at frame 700 gives
  // "out/shot-000700.png" in the same directory.
  std::filesystem::path named = file;
  named.replace_filename(file.stem().string() + fmt::format("-{:06d}", frame) + file.extension().string());
  return named.string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Lanternfold: defend the wall."};
  bool headless = false;
  bool bot = false;
  bool report = false;
  int frames = 0;
  unsigned seed = 1;
  std::string dataDir = DefaultDataDir().string();
  std::string contentDir = LF_DEFAULT_CONTENT;
  std::string summaryFile;
  std::string rewarded = "rewarded";
  std::string screenshotFile;
  int screenshotEvery = 0;
  std::string inputFile;
  cli.add_flag("--headless", headless, "Run without a window, a fixed 1/60 s per frame");
  auto* botFlag = cli.add_flag("--bot", bot, "Let the bot play, through the same pointer input a person uses");
  // The script and the bot would both drive the one pointer, so the two flags exclude each other.
  cli.add_option("--input", inputFile,
                 "Play this pointer script (taps, drags, waits) through the bot's pointer; see the README")
      ->check(CLI::ExistingFile)
      ->excludes(botFlag);
  cli.add_flag("--report", report,
               "Print a line on stdout each time a round ends, the level or a wallet changes; the log "
               "then goes to the data directory only");
  // Zero, the default, means no limit in a window; without a window it becomes
  // HeadlessDefaultFrames further down.
  cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  int rounds = 0;
  cli.add_option("--rounds", rounds, "Stop once this many rounds have ended (won or lost)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--data-dir", dataDir, "Directory of the saved preferences and logs");
  cli.add_option("--content", contentDir, "Content root")->check(CLI::ExistingDirectory);
  cli.add_option("--summary", summaryFile, "Write a JSON summary of the run to this file");
  cli.add_option("--screenshot", screenshotFile, "Write a PNG of the last frame to this file");
  cli.add_option("--screenshot-every", screenshotEvery,
                 "With --screenshot, also write a PNG every N frames, named after the frame")
      ->check(CLI::PositiveNumber);
  cli.add_option("--rewarded", rewarded, "What the SDK stand-in answers to rewarded videos")
      ->check(CLI::IsMember({"rewarded", "failed", "no_video"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CLI11's request for help is a ParseError too, so it is caught first and keeps its own
    // success code.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return ExitBadInput;
  }

  std::optional<Lanternfold::Bot::InputScript> script;
  if (!inputFile.empty()) {
    std::ifstream in(inputFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    script = Lanternfold::Bot::InputScript::Parse(text.str(), error);
    // An unreadable file leaves the text empty, which parses as a script without steps, so the
    // stream itself must be tested too.
    if (!in || !script) {
      std::cerr << "Bad input script " << inputFile << ": " << (in ? error : "cannot be read") << '\n';
      return ExitBadInput;
    }
  }

  // The window outlives the session, whose objects draw into it until the end.
  Engine::Window::WindowSession window;
  Engine::Window::WindowOptions windowOptions;
  windowOptions.Headless = headless;
  // A window that fails to open does not end the run: it goes on like a headless one, with fixed
  // steps.
  const bool windowed = window.Open(windowOptions) && !window.IsHeadless();
  // Without a window nobody can close the run, so it gets a limit even with --rounds, in case the
  // rounds do not end.
  if (!windowed && frames == 0) frames = HeadlessDefaultFrames;

  Lanternfold::SessionOptions options;
  options.DataDir = dataDir;
  options.ContentDir = contentDir;
  options.Seed = seed;
  options.RewardedVideos = rewarded;
  options.Bot = bot;
  if (report) {
    options.EchoLog = false;
    options.Report = [](const std::string& line) { std::cout << line << std::endl; };
  }
  try {
    Lanternfold::Session session(options);
    session.AttachWindow(window);
    // The session gets a pointer into `script`, which is declared outside this block and so
    // outlives it; the summary below reads its counts.
    if (script) session.SetPointerSource(&*script);
    session.Boot();
    // A window plays in real time until it is closed (or the frame limit); headless runs step a
    // fixed delta so that they repeat exactly.
    for (int i = 0; frames == 0 || i < frames; ++i) {
      // Tested before the step, so the frame that ends the last round is still finished and any
      // screenshot due for it is taken.
      if (rounds > 0 && session.RoundsEnded() >= rounds) break;
      if (!window.PumpEvents()) break;
      window.SetFramePacing(Modules::App::ApplicationSettings::TargetFrameRate,
                            Modules::App::ApplicationSettings::VSyncCount);
      if (windowed) {
        session.Step(window.RealDelta());
      } else {
        session.Step();
      }
      // Frames count from 1 here: with 100, the shots follow the steps at i = 99 and 199 and are
      // numbered 100 and 200.
      if (screenshotEvery > 0 && !screenshotFile.empty() && (i + 1) % screenshotEvery == 0) {
        window.Screenshot(FrameShotName(screenshotFile, i + 1));
      }
    }
    if (!screenshotFile.empty() && !window.Screenshot(screenshotFile)) {
      Engine::Log::Error("No screenshot: " + screenshotFile + " (a screenshot needs a window)");
    }
    if (!summaryFile.empty()) {
      nlohmann::json summary = session.Summary();
      if (script) {
        summary["input"] = {{"buttons_tapped", script->TappedButtons()},
                            {"buttons_missed", script->MissedButtons()},
                            {"finished", script->Finished()}};
      }
      std::ofstream out(summaryFile, std::ios::trunc);
      out << summary.dump(2) << '\n';
      if (!out) Engine::Log::Error("Could not write the summary to " + summaryFile);
    }
  } catch (const Engine::Content::ContentError& e) {
    std::cerr << "Broken content: " << e.what() << '\n';
    return ExitBadInput;
  }
  return EXIT_SUCCESS;
}
