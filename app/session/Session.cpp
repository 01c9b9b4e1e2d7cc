// One run of the game, from opening the data directory to the clean exit.
#include "app/session/Session.h"

#include "app/session/EngineSetup.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

#include "app/bot/Bot.h"
#include "app/bot/GameWorld.h"
#include "app/session/RunObserver.h"
#include "engine/content/Loader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/CallLog.h"
#include "engine/services/Services.h"
#include "engine/render/SafeArea.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/WindowSession.h"
#include "framework/app/Myscreenshot.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/uicore/SafeAreaFitter.h"
#include "framework/uicore/ScreenHistory.h"
#include "game/Registration.h"

namespace {

// Resident memory from /proc/self/statm (pages), or -1 where there is none.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  // The first two fields are the total size and the resident size, so the first is read only to
  // get past it. If the file does not open, the extraction fails as well, and both cases return
  // -1.
  if (!(statm >> size >> resident)) return -1.0;
  // With 4096-byte pages, 25600 resident pages are 25600 * 4096 / 1048576 = 100 MiB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

namespace Lanternfold {

namespace {
constexpr int StartupSceneIndex = 0;

// The wallets the application container holds, or none before it has installed.
nlohmann::json WalletAmounts() {
  // Starting from an explicit array makes the summary show [] and not null when there is no
  // container or no wallet.
  nlohmann::json amounts = nlohmann::json::array();
  auto* app = Modules::Container::AppContainer::Instance();
  Modules::Currency::WalletsFacade* wallets = nullptr;
  if (app != nullptr && app->SafeGetComponent<Modules::Currency::WalletsFacade>(wallets) && wallets != nullptr) {
    for (const auto& wallet : wallets->Wallets) amounts.push_back(wallet.Amount());
  }
  return amounts;
}
}  // namespace

// The constructor points process-wide settings (log file, preference store, services) at objects
// this session owns, and the destructor takes them back, so sessions must follow one another and
// not overlap. The data directory comes first because the log, the preferences and the SDK log all
// live in it.
Session::Session(SessionOptions options) : _options(std::move(options)) {
  std::error_code ec;
  std::filesystem::create_directories(_options.DataDir, ec);
  Engine::Log::SetConsoleEnabled(_options.EchoLog);
  Engine::Log::SetFile((_options.DataDir / "lanternfold.log").string());
  // The error count belongs to the process, so Summary subtracts this baseline: 3 now and 5 later
  // is reported as 2. It is taken before the options are checked, so an unknown rewarded-video
  // answer counts as an error of this run.
  _errorsAtStart = Engine::Log::ErrorCount();

  _prefs = Engine::Prefs::PrefsStore::Open((_options.DataDir / "prefs.db").string());
  Engine::Prefs::PlayerPrefs::SetStore(_prefs.get());

  _sdkLog = std::make_unique<Engine::Services::CallLog>((_options.DataDir / "sdk.jsonl").string());
  // The clock gives the number of finished frames, because Step raises _frames only after the
  // runtime's frame returns: during the first frame it reads 0.
  _sdkLog->SetClock([this] { return nlohmann::json(_frames); });
  Engine::Services::AdsSdkSettings ads;
  if (auto outcome = Engine::Services::RewardedOutcomeFromName(_options.RewardedVideos)) {
    ads.Rewarded = *outcome;
  } else {
    Engine::Log::Error("Unknown rewarded-video answer \"" + _options.RewardedVideos +
                       "\"; videos are rewarded");
  }
  _ads = std::make_unique<Engine::Services::AdsSdk>(*_sdkLog, ads);
  _haptics = std::make_unique<Engine::Services::Haptics>(*_sdkLog);
  Engine::Services::SetAds(_ads.get());
  Engine::Services::SetHapticsService(_haptics.get());
  _review = std::make_unique<Engine::Services::Review>(*_sdkLog);
  Engine::Services::SetReviewService(_review.get());

  Engine::Random::Global().InitState(static_cast<int>(_options.Seed));
  // The history is static and would otherwise carry the previous session's screens into this one's
  // summary.
  Modules::UICore::ScreenHistory::Clear();
  // The event system outlives runs; a pointer left held by the previous one is not this one's.
  Engine::UI::EventSystem::Current().Reset();
  // Made here and not in Boot, so that RoundsEnded and Summary have an observer to ask even before
  // the first frame.
  _observer = std::make_unique<RunObserver>(_options.Report);
}

Session::~Session() {
  // Tear the scenes down first: their objects may still reach the services and the store.
  _runtime.reset();
  _physics.reset();
  if (_window != nullptr) {
    // The window outlives the session, but the pointer source may be the session's own bot, which
    // is destroyed with the members after this body.
    _window->SetPointerSource(nullptr);
    Modules::App::Myscreenshot::SetKeyPressSource({});
    Modules::App::Myscreenshot::SetScreenshotWriter({});
  }
  _content.reset();
  Engine::Templates::Clear();
  // Saving comes after the scenes are gone, so that what their objects store on the way out is
  // kept, and before the store is detached on the next line.
  Engine::Prefs::PlayerPrefs::Save();
  Engine::Prefs::PlayerPrefs::SetStore(nullptr);
  // The service objects are members and die after this body, so the global pointers to them are
  // cleared first. Members are destroyed in reverse order of declaration, which keeps _sdkLog
  // alive until the services that refer to it are gone.
  Engine::Services::SetAds(nullptr);
  Engine::Services::SetHapticsService(nullptr);
  Engine::Services::SetReviewService(nullptr);
  Engine::Log::SetFile("");
}

void Session::Boot() {
  SetContentRoot(_options.ContentDir);
  Modules::QX::RegisterGameTypes();
  _content = std::make_unique<Engine::Content::Loader>(_options.ContentDir);
  _content->LoadAll();

  // Created only once the content has loaded: if LoadAll throws, no hook has been added and the
  // destructor finds null pointers to reset. Some hooks capture the session itself, so the runtime
  // must not outlive it.
  _runtime = std::make_unique<Engine::Runtime>();
  // SDK answers arrive between frames, before the game reads its input.
  _runtime->AddHook(Engine::FramePhase::Input, [this] {
    _ads->Update();
    _review->Update();
  });
  _runtime->AddHook(Engine::FramePhase::Tweens, [] {
    Engine::Tween::Default().Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
  });
  // Tweens that move bodies (an electric hit's push-back) advance with each fixed step, ahead of
  // the physics step it feeds; the step only runs on scaled time, so both deltas are the step's.
  _runtime->AddHook(Engine::FramePhase::Physics, [] {
    Engine::Tween::Default().FixedUpdate(Engine::Time::FixedDeltaTime(), Engine::Time::FixedDeltaTime());
  });
  _physics = std::make_unique<Engine::Physics::PhysicsWorld>(_runtime.get());
  InstallEngineHooks(*_runtime, _window != nullptr && _window->HasAudioDevice());
  if (_window != nullptr) {
    _window->Install(*_runtime);
    // The callbacks below capture this reference to the window and not the session. They sit in
    // static setters, which is why the destructor replaces them with empty ones.
    Engine::Window::WindowSession& window = *_window;
    Modules::App::Myscreenshot::SetKeyPressSource([&window](int key) { return window.Keys().WasPressed(key); });
    Modules::App::Myscreenshot::SetScreenshotWriter(
        [&window](const std::string& file) { window.RequestScreenshot(file); });
    Modules::UICore::SafeAreaFitter::SetSafeAreaSource(Engine::Render::SafeArea);
  }
  if (_options.Bot) {
    // The bot shares the session's seed, so one number fixes both the game's random stream and the
    // bot. Installing it replaces a source set before Boot.
    _bot = std::make_unique<Bot::Bot>(_options.Seed, _options.BotHabits);
    SetPointerSource(_bot.get());
  }
  Engine::SceneManager::LoadScene(StartupSceneIndex);
}

void Session::SetPointerSource(Engine::Input::PointerSource* source) {
  // Attach the window before setting a source: AttachWindow does not pass on one that was set
  // earlier, and Step leaves the pointer to the window as soon as there is one.
  _pointerSource = source;
  if (_window != nullptr) _window->SetPointerSource(source);
}

void Session::Step() { Step(_options.FrameDelta); }

// Needs Boot first, since the runtime is null until then. The pointer is applied before the frame
// so that the game sees it in that same frame, and the bookkeeping follows once the frame's
// results are in.
void Session::Step(float realDelta) {
  // A window applies the source itself while it pumps its events.
  if (_window == nullptr && _pointerSource != nullptr) Engine::Input::ApplyPointer(*_pointerSource, _frames);
  _runtime->Frame(realDelta);
  // Counted before the scene is tracked, so a scene that is active after the very first frame is
  // recorded with frame 1.
  ++_frames;
  TrackActiveScene();
  // The world is looked up again after each frame because scene changes can replace or remove it.
  _observer->Observe(Bot::FindGameWorld());
  // One sample per ended round: when the third round ends, 3 > 2 stored samples adds one, and the
  // following frames see 3 > 3 and add nothing. Two rounds ending in one frame would be caught up
  // over two frames. Where memory cannot be read the list stays empty.
  if (static_cast<std::size_t>(RoundsEnded()) > _memoryByRound.size()) {
    if (const double mib = ResidentMiB(); mib >= 0.0) _memoryByRound.push_back(mib);
  }
}

int Session::RoundsEnded() const { return _observer->RoundsWon() + _observer->RoundsLost(); }

void Session::Run(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Session::TrackActiveScene() {
  if (Engine::SceneManager::GetSceneCount() == 0) return;
  const std::string& name = Engine::SceneManager::GetActiveScene().GetName();
  // Scenes are compared by name with the latest entry only, so reloading the same scene adds
  // nothing, while coming back to an earlier one adds a new entry.
  if (_sceneHistory.empty() || _sceneHistory.back().Name != name) {
    _sceneHistory.push_back({_frames, name});
  }
}

// Reads the live preferences, container and screen history as well as the session's own counts, so
// it describes the moment of the call and needs the session still alive.
nlohmann::json Session::Summary() const {
  nlohmann::json summary;
  summary["frames"] = _frames;
  summary["game_seconds"] = Engine::Time::Time();
  summary["errors"] = Engine::Log::ErrorCount() - _errorsAtStart;
  // The stored progress, as the next start would read it.
  summary["level"] = Engine::Prefs::PlayerPrefs::GetInt("zd_current_level", 0);
  summary["world"] = Engine::Prefs::PlayerPrefs::GetInt("zd_current_world_numeric", 1);
  summary["wallets"] = WalletAmounts();
  summary["kills"] = _observer->Kills();
  summary["rounds"] = {{"won", _observer->RoundsWon()}, {"lost", _observer->RoundsLost()}};
  summary["memory_mib_by_round"] = _memoryByRound;
  if (_bot != nullptr) {
    const Bot::BotStats& stats = _bot->Stats();
    summary["bot"] = {{"taps", stats.Taps}, {"drags", stats.Drags}, {"leaves", stats.Leaves}};
  }
  nlohmann::json screens = nlohmann::json::array();
  // Each entry becomes a two-element array, layer then ID, unlike the scenes below, which become
  // objects with named fields.
  for (const auto& shown : Modules::UICore::ScreenHistory::Shown()) screens.push_back({shown.Layer, shown.ID});
  summary["screens_shown"] = screens;
  nlohmann::json scenes = nlohmann::json::array();
  for (const auto& change : _sceneHistory) scenes.push_back({{"frame", change.Frame}, {"name", change.Name}});
  summary["scenes"] = scenes;
  // What a window drew per frame; the frame rate, which follows the clock, goes to the log.
  if (_window != nullptr && !_window->IsHeadless()) {
    const Engine::Window::DrawTally& drawn = _window->Tally();
    summary["render"] = {{"frames_drawn", drawn.Frames},
                         {"draw_calls_per_frame", drawn.DrawCallsPerFrame()},
                         {"triangles_per_frame", drawn.TrianglesPerFrame()},
                         {"max_draw_calls", drawn.MaxDrawCalls},
                         {"max_triangles", drawn.MaxTriangles}};
  }
  return summary;
}

void Session::WriteSummary(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::trunc);
  out << Summary().dump(2) << '\n';
  // A failed open leaves the stream in a failed state that later writes do not clear, so this one
  // test covers opening as well as writing. The error is logged after the summary was built and is
  // not counted in it.
  if (!out) Engine::Log::Error("Could not write the summary to " + file.string());
}

}  // namespace Lanternfold
