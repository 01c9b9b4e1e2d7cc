// The start-up scene as content: the module kit's types are registered under their full names
// and read through their field names, so a scene written the way the editor writes it installs
// the application container and locks the frame rate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/Loader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/Services.h"
#include "framework/Registration.h"
#include "framework/app/ApplicationSettings.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/CurrencyInstaller.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/vibro/VibroSettings.h"

namespace {

using namespace Modules;
namespace fs = std::filesystem;

class StartupContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "lf-startup-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so it needs a writable buffer, and
    // the path is taken from pattern only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    // The preferences stay in memory, so the test neither reads nor changes any saved on the
    // machine.
    Engine::Prefs::PlayerPrefs::SetStore(_prefs.get());
    Engine::Services::SetAds(&_ads);
    RegisterFrameworkTypes();
    RegisterFrameworkTypes();  // a second call is harmless
  }
  void TearDown() override {
    Engine::SceneManager::ClearRegisteredScenes();
    // The services and preferences were given plain pointers to this fixture's members, so they
    // are detached before those members are destroyed.
    Engine::Services::SetAds(nullptr);
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    fs::remove_all(_root);
    Engine::Log::SetConsoleEnabled(true);
  }
  void Write(const std::string& path, const std::string& json) {
    fs::create_directories((_root / path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the loader reads it.
    std::ofstream(_root / path) << json;
  }
  const fs::path& Root() const { return _root; }

 private:
  fs::path _root;
  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs = Engine::Prefs::PrefsStore::InMemory();
  Engine::Services::CallLog _log{""};
  // Built from _log, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  Engine::Services::AdsSdk _ads{_log};
};

TEST_F(StartupContentTest, StartupSceneFromContentInstallsTheApplicationContainer) {
  Write("config/currency.json", R"({"kind": "asset", "type": "Modules.Currency.CurrencyInstaller",
                                    "fields": {"_totalWallets": 4}})");
  Write("config/vibro.json", R"({"kind": "asset", "type": "Modules.Vibro.VibroSettingsInstaller"})");
  Write("providers/currency.json", R"({"kind": "asset", "type": "Modules.Currency.CurrencyProvider"})");
  // Assets are referred to by their path under the root without the extension, and the startup
  // component by its object's name and full type name. The build index 0 is what LoadScene(0) asks
  // for below.
  Write("scenes/startup.json", R"({
    "kind": "scene", "name": "Startup", "buildIndex": 0,
    "objects": [
      {"name": "App", "components": [
        {"type": "Modules.Container.AppContainer", "fields": {
          "_monoInstallers": [{"object": "App", "component": "Modules.App.AppStartup"}],
          "_soInstallers": [{"asset": "config/currency"}, {"asset": "config/vibro"}],
          "_monoComponents": [], "_soComponents": [], "_useCustomTopContainer": false,
          "_topContainer": null}},
        {"type": "Modules.App.AppStartup"},
        {"type": "Modules.App.FPSLocker", "fields": {"_targetFPS": 30, "_lockInEditor": false}},
        {"type": "Modules.App.Myscreenshot", "fields": {"HotKey": 293}}
      ]}
    ]})");

  Engine::Content::Loader loader(Root());
  // Everything is loaded before the scene is asked for, since the scene refers to the two
  // installer assets.
  loader.LoadAll();
  EXPECT_EQ(loader.GetAsset<Currency::CurrencyInstaller>("config/currency").TotalWallets(), 4);

  Engine::Runtime runtime;
  Engine::SceneManager::LoadScene(0);
  // The container and the frame rate are checked after one frame, once the scene's components have
  // had a chance to start.
  runtime.Frame(1.0f / 60.0f);
  Container::AppContainer* app = Container::AppContainer::Instance();
  ASSERT_NE(app, nullptr);
  // The 4 written in the currency asset has come all the way through: from the installer's field
  // to the number of wallets in the container.
  EXPECT_EQ(app->Component<Currency::WalletsFacade>()->Wallets.size(), 4U);
  EXPECT_NE(app->Component<Vibro::VibroSettings>(), nullptr);
  // The value comes from the FPSLocker's _targetFPS in the scene, so this also shows that its
  // fields were read by name.
  EXPECT_EQ(App::ApplicationSettings::TargetFrameRate, 30);
}

}  // namespace
