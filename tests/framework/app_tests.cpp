// Start-up: the start-up scene's objects run through real frames: the banner shown and hidden,
// the game scene loaded once after scaled time, the application container surviving the load
// as the scene container's parent; the frame-rate lock and the screenshot key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/Services.h"
#include "engine/tween/Scheduler.h"
#include "framework/app/AppStartup.h"
#include "framework/app/ApplicationSettings.h"
#include "framework/app/FPSLocker.h"
#include "framework/app/Myscreenshot.h"
#include "framework/container/AppContainer.h"
#include "framework/container/SceneContainer.h"
#include "framework/currency/CurrencyInstaller.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/vibro/VibroSettings.h"
#include "framework/vibro/VibroSettingsInstaller.h"

namespace {

using namespace Modules;
// One frame's length; the tests below turn frame counts into seconds with it, so 60 frames are one
// second at time scale 1.
constexpr float kFrame = 1.0f / 60.0f;

// A running engine with a start-up scene (0) and a game scene (1) whose builders the tests
// fill, and the SDK stand-in updated once per frame like the app does.
class StartupTest : public ::testing::Test {
 protected:
  // The preferences store and the ads object are registered before the runtime exists and before a
  // scene is built, so objects made by a start-up builder can reach them from their first frame.
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Prefs::PlayerPrefs::SetStore(_prefs.get());
    Engine::Services::SetAds(&_ads);
    _runtime = std::make_unique<Engine::Runtime>();
    _runtime->AddHook(Engine::FramePhase::Input, [this] { _ads.Update(); });
    // The lambda reads BuildStartup when the scene is built, not here, so a test can assign its
    // builder after SetUp. An empty builder gives an empty scene.
    Engine::SceneManager::RegisterScene(0, "Startup", [this](Engine::Scene& scene) {
      if (BuildStartup) BuildStartup(scene);
    });
    Engine::SceneManager::RegisterScene(1, "Game", [this](Engine::Scene& scene) {
      // Counted before the builder check, so a load is seen even in tests that give the game scene
      // no content.
      ++GameLoads;
      if (BuildGame) BuildGame(scene);
    });
  }
  // The runtime goes first, while the services its objects may use are still registered. The
  // global pointers are cleared next, before the members they point to are destroyed. The time
  // scale is global too, and a test that set it to 0 would otherwise stop time for the next one.
  void TearDown() override {
    _runtime.reset();
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Services::SetAds(nullptr);
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    Engine::Time::SetTimeScale(1.0f);
    Engine::Log::SetConsoleEnabled(true);
  }

  // One frame is already spent when this returns, so a test's own frame count starts from 1.
  void StartAt(int buildIndex) {
    Engine::SceneManager::LoadScene(buildIndex);
    Frame();
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) _runtime->Frame(kFrame);
  }
  std::vector<std::string> SdkCalls() const {
    std::vector<std::string> calls;
    for (const auto& entry : _log.Entries()) calls.push_back(entry.at("api").get<std::string>());
    return calls;
  }
  std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene().GetName(); }

  std::function<void(Engine::Scene&)> BuildStartup;
  std::function<void(Engine::Scene&)> BuildGame;
  int GameLoads = 0;

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs = Engine::Prefs::PrefsStore::InMemory();
  // Declared before _ads, which is built on it; members are destroyed in reverse order, so the log
  // outlives the ads object.
  Engine::Services::CallLog _log{""};
  Engine::Services::AdsSdk _ads{_log};
  std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(StartupTest, BannerIsHiddenInTheFrameItWasShownAndGameLoadsOnce) {
  BuildStartup = [](Engine::Scene& scene) { scene.CreateRoot("AppStartup").AddComponent<App::AppStartup>(); };
  StartAt(0);
  // The checks ask for at least the wanted capacity, so a scheduler that already has more room
  // passes too.
  EXPECT_GE(Engine::Tween::Default().TweenCapacity(), App::AppStartup::TweenCapacity);
  EXPECT_GE(Engine::Tween::Default().SequenceCapacity(), App::AppStartup::SequenceCapacity);
  EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"banner_show"}));
  Frame();  // the SDK reports the banner shown; it is hidden at the end of that frame
  EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"banner_show", "banner_hide"}));

  // 0.89 s of scaled time after start: a little under 54 frames of 1/60 s.
  Frame(50);
  // StartAt and the single frame above make this frame 52, or 52/60 = 0.867 s, still short of 0.89
  // s.
  EXPECT_EQ(GameLoads, 0);
  // Frame 62 is about 1.03 s, past the delay with a few frames to spare for the load itself.
  Frame(10);
  EXPECT_EQ(GameLoads, 1);
  EXPECT_EQ(ActiveScene(), "Game");
  // Two more seconds cover the delay twice over, so a load that repeated would show up in the
  // count.
  Frame(120);
  EXPECT_EQ(GameLoads, 1);
}

TEST_F(StartupTest, PausedTimeHoldsTheGameSceneLoad) {
  BuildStartup = [](Engine::Scene& scene) { scene.CreateRoot("AppStartup").AddComponent<App::AppStartup>(); };
  // Set before the first frame, so no scaled time passes from the very start of the scene.
  Engine::Time::SetTimeScale(0.0f);
  StartAt(0);
  // 300 frames are 5 s of unscaled time, more than five times the delay.
  Frame(300);
  EXPECT_EQ(GameLoads, 0);
  Engine::Time::SetTimeScale(1.0f);
  // One second at normal scale is enough for the full 0.89 s, which shows that the wait was held
  // rather than cancelled.
  Frame(60);
  EXPECT_EQ(GameLoads, 1);
}

TEST_F(StartupTest, ApplicationContainerOutlivesTheStartupSceneAsTheSceneParent) {
  Currency::CurrencyInstaller currency;
  currency.SetTotalWallets(4);
  Vibro::VibroSettingsInstaller vibro;
  BuildStartup = [&](Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateRoot("AppContainer");
    auto& app = root.AddComponent<Container::AppContainer>();
    // The installers are added after AddComponent has returned, so the wallets found below show
    // that the container installs only once the builder has filled its lists.
    app.SoInstallers().push_back(&currency);
    app.SoInstallers().push_back(&vibro);
    // A single AppStartup serves two roles: a component on the container's object and one of the
    // container's installers.
    auto& startup = root.AddComponent<App::AppStartup>();
    app.MonoInstallers().push_back(&startup);
  };
  BuildGame = [](Engine::Scene& scene) { scene.CreateRoot("SceneContainer").AddComponent<Container::SceneContainer>(); };
  StartAt(0);
  Container::AppContainer* app = Container::AppContainer::Instance();
  ASSERT_NE(app, nullptr);
  Currency::WalletsFacade* wallets = app->Component<Currency::WalletsFacade>();
  ASSERT_NE(wallets, nullptr);
  EXPECT_EQ(wallets->Wallets.size(), 4U);
  // Nothing in this builder binds a GameObject, yet the container answers with the object it sits
  // on.
  EXPECT_EQ(app->Component<Engine::GameObject>(), app->GetGameObject());

  Frame(60);
  ASSERT_EQ(GameLoads, 1);
  // The same pointer before and after the load shows that the container was kept, not built again.
  EXPECT_EQ(Container::AppContainer::Instance(), app);
  Container::SceneContainer* scene = Container::SceneContainer::Instance();
  ASSERT_NE(scene, nullptr);
  // The scene container has no installers here, so both lookups can succeed only through its
  // parent.
  EXPECT_EQ(scene->Component<Currency::WalletsFacade>(), wallets);
  EXPECT_NE(scene->Component<Vibro::VibroSettings>(), nullptr);
}

TEST_F(StartupTest, FrameRateLockSetsTheTargetAndRemovesItself) {
  // Both values start different from what the locker should leave, so the checks cannot pass on
  // settings that were never touched.
  App::ApplicationSettings::VSyncCount = 1;
  App::ApplicationSettings::TargetFrameRate = -1;
  Engine::GameObject* locker = nullptr;
  BuildStartup = [&](Engine::Scene& scene) {
    locker = &scene.CreateRoot("FPSLocker");
    locker->AddComponent<App::FPSLocker>().SetTargetFPS(30);
  };
  StartAt(0);
  EXPECT_EQ(App::ApplicationSettings::TargetFrameRate, 30);
  EXPECT_EQ(App::ApplicationSettings::VSyncCount, 0);
  ASSERT_NE(locker, nullptr);
  // Only the component is gone; its object still exists and can be asked for it.
  EXPECT_EQ(locker->GetComponent<App::FPSLocker>(), nullptr);
}

TEST_F(StartupTest, ScreenshotKeySavesUnderTheScaledTime) {
  std::vector<std::string> written;
  // No frame has the number -1, so the key counts as up until the test picks a frame.
  int pressedFrame = -1;
  App::Myscreenshot::SetKeyPressSource([&](int key) { return key == 42 && Engine::Time::FrameCount() == pressedFrame; });
  App::Myscreenshot::SetScreenshotWriter([&](const std::string& file) { written.push_back(file); });
  BuildStartup = [](Engine::Scene& scene) { scene.CreateRoot("Shot").AddComponent<App::Myscreenshot>().HotKey = 42; };
  StartAt(0);
  Frame(5);
  EXPECT_TRUE(written.empty());
  // Chosen before the frame runs: the counter will read one more during it, so the key is down for
  // exactly that frame.
  pressedFrame = Engine::Time::FrameCount() + 1;
  Frame();
  ASSERT_EQ(written.size(), 1U);
  // Time does not move between the end of the frame and this read, so the expected name is built
  // from the same time as the saved one.
  EXPECT_EQ(written[0], App::Myscreenshot::FileName(Engine::Time::Time()));
  // Both callbacks refer to locals of this test and must be dropped before those go out of scope.
  App::Myscreenshot::SetKeyPressSource({});
  App::Myscreenshot::SetScreenshotWriter({});
}

TEST(Myscreenshot, FileNameUsesTheShortestNumberForm) {
  // 12.1f is really about 12.1000004, so the last case fails if digits beyond the shortest form
  // are printed; the first shows that a whole number gets no decimal point.
  const struct {
    float Time;
    const char* File;
  } cases[] = {{0.0f, "./Screenshot-0.png"}, {1.5f, "./Screenshot-1.5.png"}, {12.1f, "./Screenshot-12.1.png"}};
  for (const auto& c : cases) EXPECT_EQ(App::Myscreenshot::FileName(c.Time), c.File);
}

}  // namespace
