// One run of the game: opens the data directory (preferences, log, SDK call log), loads the
// content, boots the start-up scene and advances frames. The executable drives it from the
// command line; scenario tests drive it frame by frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot/BotHabits.h"

namespace Engine {
class Runtime;
}
namespace Engine::Prefs {
class PrefsStore;
}
namespace Engine::Content {
class Loader;
}
namespace Engine::Physics {
class PhysicsWorld;
}
namespace Engine::Window {
class WindowSession;
}
namespace Engine::Input {
class PointerSource;
}
namespace Engine::Services {
class CallLog;
class AdsSdk;
class Haptics;
class Review;
}  // namespace Engine::Services

namespace Lanternfold {

namespace Bot {
class Bot;
}
class RunObserver;

struct SessionOptions {
  std::filesystem::path DataDir;
  std::filesystem::path ContentDir;
  std::uint32_t Seed = 1;
  // Headless sessions hand the frame loop this fixed delta, so a run repeats exactly.
  float FrameDelta = 1.0f / 60.0f;
  bool EchoLog = true;  // whether the log also goes to the terminal
  // What the SDK stand-in answers to rewarded videos: "rewarded", "failed" or "no_video".
  std::string RewardedVideos = "rewarded";
  // The bot plays: it is the session's pointer (SetPointerSource), in a window too.
  bool Bot = false;
  // How the bot plays beyond what every bot does (standing still, never leaving a round, preferred
  // upgrade cards, buying barrels): how a session reaches paths a plain bot rarely meets.
  Bot::Habits BotHabits;
  // Receives a readable line each time a round ends, the level or a wallet changes (RunObserver).
  std::function<void(const std::string&)> Report;
};

class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();  // a clean exit: saves the preferences
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Draws into, and takes input and sound from, a window opened by the caller; it must outlive
  // the session. Call before Boot. Without one the session runs headless.
  void AttachWindow(Engine::Window::WindowSession& window) { _window = &window; }
  // Where the finger is before each frame (not owned; null for none). In a window it is handed
  // to the window, which applies it after the window's own events; headless the session applies
  // it. Either way it goes through the event system, as a person's pointer does. A bot session
  // sets its bot here at Boot.
  void SetPointerSource(Engine::Input::PointerSource* source);

  // Loads the content and requests the start-up scene. Broken content throws
  // Engine::Content::ContentError before anything runs.
  void Boot();
  void Step();  // one frame of FrameDelta
  void Step(float realDelta);
  void Run(int frames);

  int Frames() const { return _frames; }
  int RoundsEnded() const;
  // The process's resident memory when each round ended, in MiB (Linux; empty elsewhere), so
  // that a long run shows whether memory stays flat.
  const std::vector<double>& MemoryByRound() const { return _memoryByRound; }
  const Engine::Services::CallLog& SdkLog() const { return *_sdkLog; }
  struct SceneChange {
    int Frame;  // the frame after which the scene was active
    std::string Name;
  };
  // The active scene each time it changed, in order.
  const std::vector<SceneChange>& SceneHistory() const { return _sceneHistory; }
  // The bot of a bot session, else null.
  const Bot::Bot* GetBot() const { return _bot.get(); }
  const RunObserver& Observer() const { return *_observer; }
  nlohmann::json Summary() const;
  void WriteSummary(const std::filesystem::path& file) const;

 private:
  void TrackActiveScene();

  SessionOptions _options;
  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs;
  std::unique_ptr<Engine::Services::CallLog> _sdkLog;
  std::unique_ptr<Engine::Services::AdsSdk> _ads;
  std::unique_ptr<Engine::Services::Haptics> _haptics;
  std::unique_ptr<Engine::Services::Review> _review;
  std::unique_ptr<Engine::Content::Loader> _content;
  std::unique_ptr<Engine::Runtime> _runtime;
  std::unique_ptr<Engine::Physics::PhysicsWorld> _physics;
  Engine::Window::WindowSession* _window = nullptr;
  std::unique_ptr<Bot::Bot> _bot;
  std::unique_ptr<RunObserver> _observer;
  Engine::Input::PointerSource* _pointerSource = nullptr;
  std::vector<SceneChange> _sceneHistory;
  int _frames = 0;
  int _errorsAtStart = 0;
  std::vector<double> _memoryByRound;
};

}  // namespace Lanternfold
