// Events: listeners added by code (tokens, changes while the event runs), and editor-bound
// listeners read from content, checked against the method registry, called before the code's
// listeners and carried over to a template's copy.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/Loader.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/Methods.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {

// A scene script whose methods content binds to events.
class Recorder : public Engine::CloneComponent<Recorder> {
 public:
  // The four public methods differ only in what they take (nothing, a string, an int, a float), so
  // the tests can bind one method of each shape from content.
  void Ping() { Note("ping"); }
  void Say(const std::string& text) { Note(text); }
  void Count(int n) { Note(fmt::format("count {}", n)); }
  void Level(float level) { Note(fmt::format("level {}", level)); }

 private:
  // The object's name goes in front, so the journal shows which object's Recorder was reached, as
  // in "Shop: ping".
  void Note(const std::string& what) { Journal().push_back(GetGameObject()->GetName() + ": " + what); }
};

}  // namespace UiTest

// This is the name that content uses for the type, both in the "type" of a component and in the
// "component" of a listener's target.
LF_TYPE_NAME(UiTest::Recorder, "Tests.Recorder");

namespace UiTest {
namespace {

using Engine::UI::Button;
using Engine::UI::Event;
using Engine::UI::ListenerId;
using ::testing::ElementsAre;

// Invoke(1) reaches both listeners in the order they were added, and Invoke(2) only the second.
// Invoke(3) finds an empty list, so the count of calls stays at 3.
TEST(UiEvent, CodeListenersRunInOrderAndLeaveByToken) {
  Event<int> event;
  std::vector<std::string> calls;
  const ListenerId first = event.AddListener([&](int v) { calls.push_back(fmt::format("first {}", v)); });
  event.AddListener([&](int v) { calls.push_back(fmt::format("second {}", v)); });
  event.Invoke(1);
  event.RemoveListener(first);
  event.RemoveListener(ListenerId{});  // no listener: nothing happens
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "second 2"));
  event.RemoveAllListeners();
  event.Invoke(3);
  EXPECT_EQ(calls.size(), 3u);
}

// The first Invoke logs "once", "later" and "remover", while "added" joins too late to be called
// in it. By the second, "once" and "later" are gone, so it logs "remover" and "added".
TEST(UiEvent, ListenersMayChangeTheListWhileItRuns) {
  Event<> event;
  std::vector<std::string> calls;
  // Both tokens are declared ahead of the listeners because the lambdas capture them by reference
  // and read them only when the event runs, after AddListener has filled them in.
  ListenerId self;
  ListenerId later;
  self = event.AddListener([&] {
    calls.push_back("once");
    // The lambda still uses its captures on the next line, so the event has to keep a removed
    // listener's callable alive until that call returns.
    event.RemoveListener(self);  // while running
    event.AddListener([&] { calls.push_back("added"); });
  });
  later = event.AddListener([&] { calls.push_back("later"); });
  event.AddListener([&] {
    calls.push_back("remover");
    // "later" has already run in this pass, so its removal shows only in the second Invoke.
    event.RemoveListener(later);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("once", "later", "remover", "remover", "added"));
  EXPECT_EQ(event.GetListenerCount(), 2u);
}

class PersistentListeners : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The type and its methods must be registered before WriteShop loads content that names them.
    // SetUp runs for every test, so registering the same names again has to be accepted.
    Engine::Content::Registry::RegisterComponent<Recorder>();
    using Engine::UI::Methods::Register;
    Register<Recorder>("Ping", &Recorder::Ping);
    Register<Recorder>("Say", &Recorder::Say);
    Register<Recorder>("Count", &Recorder::Count);
    // A method can also be registered as a callable that takes the component by reference,
    // followed by the argument.
    Register<Recorder>("Level", [](Recorder& r, float level) { r.Level(level); });
    static int counter = 0;
    // The process id keeps test processes that run side by side apart, and the counter does so for
    // the tests within one process, since TearDown deletes the whole directory.
    root = std::filesystem::temp_directory_path() /
           ("lf-ui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root / "templates");
  }
  void TearDown() override {
    // The loader goes first and the directory it was given goes last, after the scene and the
    // templates.
    loader.reset();
    UiFixture::TearDown();
    // Templates are looked up through static functions and so outlive the fixture. Without this,
    // the next test would start with this one's "templates/shop" still registered.
    Engine::Templates::Clear();
    std::filesystem::remove_all(root);
  }
  // A shop screen template whose button and slider carry the given listener lists.
  void WriteShop(const std::string& onClick, const std::string& onValueChanged = "[]") {
    // Both arguments are pasted in as raw JSON arrays. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before the loader reads it.
    std::ofstream(root / "templates" / "shop.json") << R"({"kind": "template", "root": {
      "name": "Shop", "position": [11, 22, 0],
      "components": [{"type": "Engine.UI.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                   "sizeDelta": [0, 0]}},
                     {"type": "Tests.Recorder"}],
      "children": [
        {"name": "Panel", "components": [{"type": "Engine.UI.RectTransform"}]},
        {"name": "Buy", "components": [
          {"type": "Engine.UI.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "offsetMin": [10, 10], "offsetMax": [-10, -20]}},
          {"type": "Engine.UI.Image"},
          {"type": "Engine.UI.Button", "fields": {"onClick": )" +
                                                    onClick + R"(}}]},
        {"name": "Level", "components": [
          {"type": "Engine.UI.RectTransform"},
          {"type": "Engine.UI.Slider", "fields": {"maxValue": 10, "onValueChanged": )" +
                                                    onValueChanged + R"(}}]}
      ]}})";
    // A listener that fails its check makes WriteShop itself throw a ContentError, which the test
    // of bad listeners catches.
    loader = std::make_unique<Engine::Content::Loader>(root);
    loader->LoadAll();
  }
  // WriteShop must have succeeded first, because the result of Find is used without a check. The
  // key is the file's path below the root, without its extension.
  GameObject& InstantiateShop() {
    GameObject& canvas = MakeCanvas();
    return Engine::Instantiate(*Engine::Templates::Find("templates/shop"), &canvas.GetTransform());
  }
  // The child must exist under exactly this name, since the result of Find is followed at once.
  static GameObject& Child(GameObject& parent, const char* name) {
    return parent.GetTransform().Find(name)->GetGameObject();
  }

  std::filesystem::path root;
  std::unique_ptr<Engine::Content::Loader> loader;
};

// SetActive leaves no journal entry, so its effect is checked on the panel. The last two listeners
// name no component, yet their methods are found on the Recorder of "Shop".
TEST_F(PersistentListeners, RunInOrderBeforeCodeListenersOnTheCopysObjects) {
  WriteShop(R"([
    {"target": {"object": "Shop/Panel"}, "method": "SetActive", "argument": false},
    {"target": {"object": "Shop", "component": "Tests.Recorder"}, "method": "Say", "argument": "first"},
    {"target": {"object": "Shop"}, "method": "Count", "argument": 3},
    {"target": {"object": "Shop"}, "method": "Ping"}
  ])");
  GameObject& shop = InstantiateShop();
  auto* button = Child(shop, "Buy").GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  // The count is taken before the code listener is added, so it covers the four listeners from
  // content.
  EXPECT_EQ(button->OnClick().GetPersistentEventCount(), 4u);
  button->OnClick().AddListener([] { Journal().push_back("code"); });

  button->Press();
  EXPECT_THAT(Journal(), ElementsAre("Shop: first", "Shop: count 3", "Shop: ping", "code"));
  EXPECT_FALSE(Child(shop, "Panel").IsActiveSelf());
  EXPECT_TRUE(Engine::Templates::Find("templates/shop")->GetTransform().Find("Panel")->GetGameObject().IsActiveSelf())
      << "the template's own panel is not the copy's target";
}

// A listener without an argument receives the slider's new value, 4. One with an argument gets its
// own value instead, whether "mode" says Static or is left out.
TEST_F(PersistentListeners, EventArgumentsReachDynamicListenersAndStaticOnesKeepTheirOwn) {
  WriteShop("[]", R"([
    {"target": {"object": "Shop"}, "method": "Level"},
    {"target": {"object": "Shop"}, "method": "Level", "argument": 2.5},
    {"target": {"object": "Shop"}, "method": "Level", "mode": "Static", "argument": 7}
  ])");
  GameObject& shop = InstantiateShop();
  Child(shop, "Level").GetComponent<Engine::UI::Slider>()->SetValue(4);
  EXPECT_THAT(Journal(), ElementsAre("Shop: level 4", "Shop: level 2.5", "Shop: level 7"));
}

// The template gives Shop the position (11, 22), but its stretched rect fills the 1080 x 1920
// canvas and the position ends at zero. Buy loses 10 + 10 in width and 10 + 20 in height, which
// leaves 1060 x 1890.
TEST_F(PersistentListeners, ContentRectsWinOverNodePositionsAndOffsetsApply) {
  WriteShop("[]");
  GameObject& shop = InstantiateShop();
  Frames(1);
  EXPECT_TRUE(RectNear(RectOf(shop).GetWorldRect(), MakeRect(0, 0, 1080, 1920)));
  EXPECT_EQ(shop.GetTransform().GetLocalPosition(), glm::vec3(0, 0, 0));
  // Buy: stretched over the shop, its corners moved in by the offsets.
  EXPECT_TRUE(RectNear(RectOf(Child(shop, "Buy")).GetWorldRect(), MakeRect(10, 10, 1060, 1890)));
}

// Each listener breaks one rule: an unknown method, a method the target lacks, a missing,
// fractional or unwanted argument, or a mode that does not fit. Level without an argument fails
// here, though it works on the slider, because a click carries no value to pass on.
TEST_F(PersistentListeners, BadListenersAreContentErrorsNamingTheField) {
  struct Case {
    const char* Listener;
    const char* Path;    // where the error points
    const char* Saying;  // part of what it says
  };
  const Case cases[] = {
      {R"({"target": {"object": "Shop"}, "method": "Pong"})", "/0/method", "Ping"},
      {R"({"target": {"object": "Shop/Panel"}, "method": "Ping"})", "/0/method", "SetActive"},
      {R"({"target": {"object": "Shop/Panel"}, "method": "SetActive"})", "/0/argument", "argument"},
      {R"({"target": {"object": "Shop"}, "method": "Count", "argument": 1.5})", "/0/argument", "integer"},
      {R"({"target": {"object": "Shop"}, "method": "Ping", "argument": 1})", "/0/argument", "argument"},
      {R"({"target": {"object": "Shop"}, "method": "Level"})", "/0/argument", "argument"},
      {R"({"target": {"object": "Shop"}, "method": "Ping", "mode": "Dynamic"})", "/0/mode", "Void"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Listener);
    // SetUp runs once for the whole loop, and every case loads a template of the same name, so
    // what an earlier case left is dropped first.
    Engine::Templates::Clear();
    try {
      WriteShop(std::string("[") + c.Listener + "]");
      // This is reached only when loading did not throw. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << "no content error";
    } catch (const Engine::Content::ContentError& error) {
      // The path goes from the field through the listener's index to the key, as in
      // "onClick/0/method". The index is 0 because each case wraps a single listener in brackets.
      EXPECT_THAT(error.Path(), ::testing::HasSubstr(std::string("onClick") + c.Path));
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.Saying));
    }
  }
}

}  // namespace
}  // namespace UiTest
