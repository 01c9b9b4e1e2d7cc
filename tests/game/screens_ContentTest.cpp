// The shipped screens: the collection holds a template for every screen the game asks for,
// each initialised for its own pair, and the screen core shows them from the real content with
// one screen per layer, the debug layer apart from the others. Only the screens' own content
// (the collection, its templates and the clips they name) is loaded, copied as it ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/uicore/ScreenHistory.h"
#include "framework/uicore/ScreensCollection.h"
#include "framework/uicore/UICoreSystemsProvider.h"
#include "game/Registration.h"
#include "game/screens/ScreenIds.h"
#include "game/screens/ScreenRequests.h"

namespace {

using namespace Modules::QX::Screens;
using Modules::UICore::ScreensCollection;
using Modules::UICore::UIScreen;

// Every {layer, ID} that the game's code requests.
const std::vector<std::pair<int, int>>& Requested() {
  // The lambda fills the list once, on the first call, and later calls return the same vector. The
  // order counts: TheScreenCoreShowsThemOnePerLayer requests the pairs in turn, so the last pair
  // of each layer is the one it expects to find active.
  static const std::vector<std::pair<int, int>> pairs = [] {
    std::vector<std::pair<int, int>> all;
    for (MainScreens id : {MainScreens::TTS, MainScreens::GamePlay, MainScreens::RoundCompleted,
                           MainScreens::RoundFailed, MainScreens::Revive, MainScreens::GetSkin, MainScreens::Roulette}) {
      all.emplace_back(static_cast<int>(Layers::MainLayer), static_cast<int>(id));
    }
    // Enum values are cast because the collection and the screen core work on plain ints. IDs
    // repeat between layers, as {2, 0} and {3, 0} do, so only the whole pair names a screen.
    all.emplace_back(static_cast<int>(Layers::BonusLayer), static_cast<int>(BonusLayer::PlayerBonuses));
    all.emplace_back(static_cast<int>(Layers::BonusLayer), static_cast<int>(BonusLayer::FreeLevelUp));
    all.emplace_back(static_cast<int>(Layers::PanelLayer), static_cast<int>(PanelLayer::Panel));
    all.emplace_back(static_cast<int>(Layers::SettingsLayer), static_cast<int>(SettingsLayer::Settings));
    all.emplace_back(static_cast<int>(Layers::DebugLayer), DebugScreenID);
    return all;
  }();
  return pairs;
}

class ShippedScreens : public ::testing::Test {
 protected:
  // In SetUp and TearDown, so that the log sink is put back even when the content fails to load.
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Prefs::PlayerPrefs::SetStore(_prefs.get());
    // The sink keeps errors alone and drops lower levels. It captures this fixture, so TearDown
    // has to put the previous sink back before the fixture goes.
    _previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
      if (level == Engine::Log::Level::Error) errors.emplace_back(text);
    });
    // Content files name their types by string, so the types are registered before LoadAll meets
    // them.
    Modules::QX::RegisterGameTypes();
    content = std::make_unique<Engine::Content::Loader>(std::filesystem::path(LF_SOURCE_DIR) / "content");
    content->LoadAll();
    // A borrowed pointer into the loader's asset, to be used only while `content` is alive.
    collection = &content->GetAsset<ScreensCollection>("ui/ScreensCollection");
  }
  void TearDown() override {
    // The content goes first, while the test's sink and preferences are still in place for
    // anything its destruction logs or reads.
    content.reset();
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Log::SetSink(std::move(_previousSink));
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
    Engine::Log::SetConsoleEnabled(true);
  }

  // Held in memory, so the test neither reads nor changes preferences on disk. The fixture owns
  // the store, and TearDown clears the global pointer to it before the member is destroyed.
  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs = Engine::Prefs::PrefsStore::InMemory();
  Engine::Log::Sink _previousSink;
  std::vector<std::string> errors;
  std::unique_ptr<Engine::Content::Loader> content;
  ScreensCollection* collection = nullptr;
};

TEST_F(ShippedScreens, EveryRequestedScreenHasATemplateOfItsOwnPair) {
  for (const auto& [layer, id] : Requested()) {
    // GetScreen takes the ID first and the layer second, the reverse of the pair.
    const Modules::UICore::ECSUIScreen* screen = collection->GetScreen(id, layer);
    ASSERT_NE(screen, nullptr) << "{" << layer << ", " << id << "}";
    EXPECT_EQ(screen->Layer, layer);
    EXPECT_EQ(screen->ID, id);
  }
}

TEST_F(ShippedScreens, TheScreenCoreShowsThemOnePerLayer) {
  // An empty scene is enough here, since the UI root is made by hand. It is loaded and given one
  // frame before GetActiveScene is asked for it.
  Engine::SceneManager::RegisterScene(7, "ShippedScreens", [](Engine::Scene&) {});
  Engine::Runtime runtime;
  Engine::SceneManager::LoadScene(7);
  runtime.Frame(1.0f / 60.0f);
  Engine::GameObject& uiRoot = Engine::SceneManager::GetActiveScene().CreateRoot("UIRoot");
  auto& provider = uiRoot.AddComponent<Modules::UICore::UICoreSystemsProvider>();
  provider.SetScreens(collection, &uiRoot.GetTransform());
  Engine::Ecs::World world;
  Engine::Ecs::Systems main(world);
  auto endFrame = std::make_unique<Engine::Ecs::Systems>(world, "EndFrame");
  // The provider borrows the end-of-frame systems by reference, so this call must come before the
  // move below empties the pointer. Added last, they run after the provider's own systems in each
  // Run.
  main.Add(provider.GetSystems(world, *endFrame, main));
  main.Add(std::move(endFrame));
  main.Init();
  // The history is static and outlives a test, so entries left by an earlier one would spoil the
  // size check below.
  Modules::UICore::ScreenHistory::Clear();

  // Each request gets a frame and a Run of its own, so that a screen is really created and shown
  // before the next one of its layer takes its place.
  for (const auto& [layer, id] : Requested()) {
    Modules::UICore::RequestScreen(world, layer, id);
    runtime.Frame(1.0f / 60.0f);
    main.Run();
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Hidden screens keep their entities: 7 main, 2 bonus, 1 panel, 1 settings and 1 debug request
  // leave 12 in the pool, though only five are active.
  EXPECT_EQ(world.GetPool<UIScreen>().Count(), static_cast<int>(Requested().size()));
  EXPECT_EQ(Modules::UICore::ScreenHistory::Shown().size(), Requested().size());

  // The last of each layer stays shown; the debug screen hid nothing of the others.
  std::vector<std::pair<int, int>> active;
  for (const Engine::Ecs::Entity e : world.Filter<UIScreen>().End()) {
    const UIScreen& screen = world.GetPool<UIScreen>().Get(e);
    if (screen.Active) active.emplace_back(screen.Layer, screen.ID);
    // The component's flag and the object's own state must agree, for hidden screens as well as
    // shown ones.
    EXPECT_EQ(screen.Screen->GetGameObject()->IsActiveSelf(), screen.Active) << screen.Layer << "/" << screen.ID;
  }
  // Compared in order, which follows the requests: layer 0 ends on the roulette and layer 1 on the
  // free level-up, and the other layers have one screen each.
  const std::vector<std::pair<int, int>> expected = {{0, 8}, {1, 1}, {2, 0}, {3, 0}, {100, 0}};
  EXPECT_EQ(active, expected);

  // The lobby was shown first and hidden by the later main screens. Asking for it again must reuse
  // its entity, so the count stays at 12.
  HideLayer(world, Layers::DebugLayer);
  RequestScreen(world, Layers::MainLayer, MainScreens::TTS);
  runtime.Frame(1.0f / 60.0f);
  main.Run();
  EXPECT_EQ(world.GetPool<UIScreen>().Count(), static_cast<int>(Requested().size())) << "TTS was kept";

  // The lobby's tap starts play.
  Engine::GameObject* lobby = nullptr;
  for (const Engine::Ecs::Entity e : world.Filter<UIScreen>().End()) {
    const UIScreen& screen = world.GetPool<UIScreen>().Get(e);
    if (screen.Layer == 0 && screen.ID == static_cast<int>(MainScreens::TTS)) lobby = screen.Screen->GetGameObject();
  }
  ASSERT_NE(lobby, nullptr);
  // Pressed directly, without a pointer. The state is counted with no Run in between, so the click
  // handler itself has to add it.
  lobby->GetTransform().Find("TapToStart")->GetGameObject().GetComponent<Engine::UI::Button>()->Press();
  EXPECT_EQ(world.GetPool<Modules::States::GamePlayState>().Count(), 1);
  // The systems are shut down while the world and the runtime they work on still exist.
  main.Destroy();
}

}  // namespace
