// The screen core: one visible screen per layer, screens made once from their templates and
// kept, the hide request, the markers a handled request leaves, the collection's look-up, a
// request without a template, and the screen-side helpers (show-self, show button, the
// click base of screen buttons, the safe-area fitter).
#include <gtest/gtest.h>

#include "engine/ecs/DelHereSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/uicore/SafeAreaFitter.h"
#include "framework/uicore/ScreenSwitchSystem.h"
#include "framework/uicore/ShowScreenButton.h"
#include "framework/uicore/WordEventButton.h"
#include "framework/uicore/switchers/SleepSwithcer.h"
#include "tests/framework/uicore_Fixture.h"

namespace UICoreTests {
namespace {

using History = std::vector<ScreenHistory::ShownScreen>;

// Each screen template gets a show-chain probe, a hide-chain probe and a part probe, on
// children named after the screen.
class ScreenCore : public ScreenCoreFixture {
 protected:
  // The children's names go into the journal as "HUDShow.show 0" or "HUDPart.init", so a test can
  // check the order of calls across several screens. Components are set on the template; the
  // screens under the UI root are copies that keep these names.
  GameObject& Probed(int layer, int id, const std::string& name) {
    GameObject& root = AddTemplate(layer, id, name);
    auto& showProbe = Engine::CreateChild(root.GetTransform(), name + "Show").AddComponent<ProbeSwitcher>();
    auto& hideProbe = Engine::CreateChild(root.GetTransform(), name + "Hide").AddComponent<ProbeSwitcher>();
    auto& part = Engine::CreateChild(root.GetTransform(), name + "Part").AddComponent<PartProbe>();
    auto& screen = *root.GetComponent<ECSUIScreen>();
    screen.SetShowSwitchersChain({&showProbe});
    screen.SetHideSwitchersChain({&hideProbe});
    screen.SetExtensions({&part});
    return root;
  }
};

// ScreenUpdateTag is removed before the switch system runs, so tags set in one frame stay readable
// for all later systems and fall away just before new ones are set. UIUpdate is removed by the
// end-of-frame group instead, which the provider receives as an argument.
TEST_F(ScreenCore, ProviderBuildsTheGroupWithTheTagRemovalAtItsHead) {
  BuildSystems();
  EXPECT_EQ(group->GetName(), "UICore");
  // The size is asserted first because the lines below index into the list.
  ASSERT_EQ(group->GetAllSystems().size(), 2U);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<ScreenUpdateTag>*>(group->GetAllSystems()[0]), nullptr);
  EXPECT_NE(dynamic_cast<ScreenSwitchSystem*>(group->GetAllSystems()[1]), nullptr);
  ASSERT_EQ(endFrameGroup->GetAllSystems().size(), 1U);
  EXPECT_NE(dynamic_cast<Engine::Ecs::DelHereSystem<UIUpdate>*>(endFrameGroup->GetAllSystems()[0]), nullptr);
}

TEST_F(ScreenCore, FirstRequestCreatesInitialisesAndShowsTheScreen) {
  Probed(0, 1, "HUD");
  BuildSystems();
  Request(0, 1);
  Frame();

  ASSERT_EQ(ScreenCount(), 1);
  const UIScreen* screen = Find(0, 1);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->Active);
  GameObject* object = ObjectOf(0, 1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetTransform().GetParent(), &uiRoot->GetTransform());
  EXPECT_EQ(screen->Screen->ID, 1);
  EXPECT_EQ(screen->Screen->Layer, 0);
  const auto* rect = object->GetComponent<Engine::UI::RectTransform>();
  // The template's rect was never set up, so the full stretch over the parent and the centred
  // pivot come from the creation of the screen.
  EXPECT_EQ(rect->GetAnchorMin(), glm::vec2(0.0f));
  EXPECT_EQ(rect->GetAnchorMax(), glm::vec2(1.0f));
  EXPECT_EQ(rect->GetPivot(), glm::vec2(0.5f));

  // Parts are initialised before the show chain starts, so a switcher can rely on them being
  // ready.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"HUDPart.init", "HUDShow.show 0"}));
  const auto* part = object->GetComponentInChildren<PartProbe>();
  EXPECT_EQ(part->Screen, EntityOf(0, 1)) << "parts get the screen's entity";
  EXPECT_EQ(world.GetPool<ShowScreenTag>().Count(), 0) << "the request is consumed";
  // The probe counted during the run, right after the group. The pool itself is read after the
  // run, when the end-of-frame group has already removed the marker.
  EXPECT_EQ(probe->UIUpdates, 1);
  EXPECT_EQ(probe->ScreensUpdated, 1);
  EXPECT_EQ(world.GetPool<UIUpdate>().Count(), 0) << "gone at the end of the frame";
  EXPECT_EQ(ScreenHistory::Shown(), (History{{0, 1}}));
  EXPECT_TRUE(errors.empty());
}

// The two markers differ in lifetime: ScreenUpdateTag survives the end of its frame, and the head
// of the group removes it in the next one, before the probe looks.
TEST_F(ScreenCore, ScreenUpdateTagLivesUntilTheGroupsHeadInTheNextFrame) {
  Probed(0, 1, "HUD");
  BuildSystems();
  Request(0, 1);
  Frame();
  EXPECT_TRUE(world.GetPool<ScreenUpdateTag>().Has(EntityOf(0, 1))) << "still there after the frame";
  Frame();
  EXPECT_EQ(probe->ScreensUpdated, 0);
  EXPECT_EQ(probe->UIUpdates, 0);
}

TEST_F(ScreenCore, RequestingTheShownScreenShowsItAgain) {
  Probed(0, 1, "HUD");
  BuildSystems();
  Request(0, 1);
  Frame();
  int shownEvents = 0;
  // The listener is added after the first show, so it counts the repeated one alone.
  Find(0, 1)->Screen->OnShow().AddListener([&] { ++shownEvents; });

  Request(0, 1);
  Frame();
  EXPECT_EQ(Count("HUDShow.show 0"), 2) << "the show chain runs again";
  EXPECT_EQ(shownEvents, 1) << "and the show event fires again";
  EXPECT_EQ(Count("HUDHide.hide 0"), 0);
  EXPECT_EQ(Count("HUDPart.init"), 1);
  EXPECT_EQ(probe->UIUpdates, 1);
  EXPECT_EQ(probe->ScreensUpdated, 1);
  // The history records each show, so a repeat adds a second equal entry rather than being merged.
  EXPECT_EQ(ScreenHistory::Shown(), (History{{0, 1}, {0, 1}}));
}

TEST_F(ScreenCore, HideRequestHidesTheLayerAndCreatesNothing) {
  Probed(0, 1, "HUD");
  Probed(1, 0, "Offer");
  BuildSystems();

  // A hide request is an ordinary request with a special ID. It still leaves a UIUpdate when the
  // layer has nothing to hide.
  Request(0, ShowScreenTag::HideID);
  Frame();
  EXPECT_EQ(ScreenCount(), 0) << "nothing shown, nothing to hide";
  EXPECT_EQ(probe->UIUpdates, 1);

  Request(0, 1);
  Request(1, 0);
  Frame();
  // Drops the entries of the two shows, so that the comparison below sees only what the hide
  // request caused.
  Journal().clear();
  Request(0, ShowScreenTag::HideID);
  Frame();
  EXPECT_FALSE(Find(0, 1)->Active);
  EXPECT_TRUE(Find(1, 0)->Active) << "other layers are untouched";
  EXPECT_EQ(Journal(), (std::vector<std::string>{"HUDHide.hide 0"}));
  EXPECT_EQ(ScreenCount(), 2);
  EXPECT_EQ(probe->UIUpdates, 1);
  // ScreenUpdateTag marks a screen that was shown; hiding one leaves UIUpdate only.
  EXPECT_EQ(probe->ScreensUpdated, 0);
  EXPECT_TRUE(errors.empty()) << "a hide request needs no template";
}

// Requests are handled in the order they were made and are not merged. The first screen is fully
// created and shown, then hidden before the second one is made, all in one run.
TEST_F(ScreenCore, TwoRequestsForOneLayerInOneFrameLeaveTheLaterShown) {
  Probed(0, 1, "HUD");
  Probed(0, 2, "Results");
  BuildSystems();
  Request(0, 1);
  Request(0, 2);
  Frame();
  ASSERT_EQ(ScreenCount(), 2);
  EXPECT_FALSE(Find(0, 1)->Active);
  EXPECT_TRUE(Find(0, 2)->Active);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"HUDPart.init", "HUDShow.show 0", "HUDHide.hide 0",
                                                 "ResultsPart.init", "ResultsShow.show 0"}));
  EXPECT_EQ(probe->UIUpdates, 2) << "one per request";
}

TEST_F(ScreenCore, AHiddenScreenIsShownAgainWithoutBeingMadeAnew) {
  Probed(0, 1, "HUD");
  Probed(0, 2, "Results");
  BuildSystems();
  Request(0, 1);
  Frame();
  GameObject* first = ObjectOf(0, 1);
  Request(0, 2);
  Frame();
  Request(0, 1);
  Frame();
  EXPECT_EQ(ScreenCount(), 2);
  // The same object means that the hidden screen was kept and reused. The child count of 2
  // confirms that no extra copy was left under the root.
  EXPECT_EQ(ObjectOf(0, 1), first);
  EXPECT_EQ(uiRoot->GetTransform().GetChildCount(), 2);
  EXPECT_EQ(Count("HUDPart.init"), 1) << "parts are initialised once";
  EXPECT_EQ(Count("HUDShow.show 0"), 2);
  EXPECT_TRUE(Find(0, 1)->Active);
  EXPECT_FALSE(Find(0, 2)->Active);
  EXPECT_EQ(ScreenHistory::Shown(), (History{{0, 1}, {0, 2}, {0, 1}}));
}

// With neither chain set, the switch falls back to setting the object active or inactive. Screens
// with chains leave that to their switchers.
TEST_F(ScreenCore, ScreensWithoutChainsAreActivatedAndDeactivated) {
  AddTemplate(0, 1, "Plain");
  AddTemplate(0, 2, "Other");
  BuildSystems();
  Request(0, 1);
  Frame();
  Request(0, 2);
  Frame();
  EXPECT_FALSE(ObjectOf(0, 1)->IsActiveSelf());
  Request(0, 1);
  Frame();
  EXPECT_TRUE(ObjectOf(0, 1)->IsActiveSelf());
}

TEST_F(ScreenCore, RequestWithoutTemplateIsReportedAndConsumed) {
  Probed(0, 1, "HUD");
  BuildSystems();
  Request(0, 1);
  Frame();
  // Layer 0 has a template for ID 1 only. The order matters here: the layer's visible screen is
  // hidden first and the template is looked up afterwards, so a failed request leaves the layer
  // with no active screen.
  Request(0, 7);
  Frame();
  EXPECT_EQ(ScreenCount(), 1) << "nothing is created";
  EXPECT_FALSE(Find(0, 1)->Active) << "the layer's screen is hidden before the look-up";
  ASSERT_EQ(errors.size(), 1U);
  // The message carries markup for the log, which has to be stripped before the plain text can be
  // compared.
  EXPECT_EQ(Engine::Log::StripMarkup(errors[0]), "Screens: no screen template for layer 0 and ID 7");
  EXPECT_EQ(world.GetPool<ShowScreenTag>().Count(), 0) << "the request is consumed all the same";
  EXPECT_EQ(probe->UIUpdates, 1);
  // Only the successful show is in the history; the failed request adds nothing.
  EXPECT_EQ(ScreenHistory::Shown(), (History{{0, 1}}));
  Frame();
  EXPECT_EQ(errors.size(), 1U) << "reported once";
}

TEST_F(ScreenCore, CollectionLooksOnlyInTheFirstLayerEntryWithTheNumber) {
  GameObject& first = AddTemplate(0, 1, "First");
  // A second entry for layer 0, which GetScreen never reaches.
  auto second = std::make_unique<ScreenCollectionLayer>();
  // The same number as the entry AddTemplate made for layer 0. The look-up stops at that first
  // entry, so ID 2 is not found although this one holds it.
  second->LayerID = 0;
  auto shadowed = Engine::CreateDetached("Shadowed");
  second->Screens.push_back({2, &shadowed->AddComponent<ECSUIScreen>()});
  collection.Layers.emplace_back(second.get());
  AddTemplate(3, 0, "Settings");

  const struct {
    int Id, Layer;
    const char* Expected;
  } cases[] = {{1, 0, "First"}, {2, 0, nullptr}, {0, 3, "Settings"}, {1, 3, nullptr}, {0, 9, nullptr}};
  for (const auto& c : cases) {
    // GetScreen takes the ID first and the layer second, the reverse of Request and AddTemplate.
    // The case {0, 3} therefore means ID 0 in layer 3.
    const ECSUIScreen* found = collection.GetScreen(c.Id, c.Layer);
    if (c.Expected == nullptr) {
      EXPECT_EQ(found, nullptr) << "{" << c.Layer << ", " << c.Id << "}";
    } else {
      ASSERT_NE(found, nullptr) << "{" << c.Layer << ", " << c.Id << "}";
      EXPECT_EQ(found->GetGameObject()->GetName(), c.Expected);
    }
  }
  EXPECT_EQ(collection.GetScreen(1, 0), first.GetComponent<ECSUIScreen>());
}

// The fallback to plain activation needs both chains to be empty. A show chain with a single
// switcher is enough to switch it off, so this screen counts as hidden while its object stays
// active.
TEST_F(ScreenCore, AWaitingShowSwitcherAloneHidesAScreenWithNoHideChain) {
  GameObject& root = AddTemplate(0, 1, "Waiting");
  auto& sleep = root.AddComponent<SleepSwithcer>();
  sleep.SetSleep(0.1f, true);
  root.GetComponent<ECSUIScreen>()->SetShowSwitchersChain({&sleep});
  AddTemplate(0, 2, "Other");
  BuildSystems();
  Request(0, 1);
  // Ten frames of 1/60 s are about 0.17 s, longer than the 0.1 s sleep, so the show chain is over
  // before the other screen is requested.
  Frame(10);
  Request(0, 2);
  Frame(30);
  EXPECT_FALSE(Find(0, 1)->Active);
  EXPECT_TRUE(ObjectOf(0, 1)->IsActiveSelf()) << "nothing ever deactivates it";
}

TEST_F(ScreenCore, ShowSelfAsksForItsOwnScreen) {
  AddTemplate(2, 0, "Panel");
  BuildSystems();
  Request(2, 0);
  Frame();
  // ShowSelf only creates the request, on an entity of its own with a single component. The group
  // has not run since, so the request can still be inspected here.
  Find(2, 0)->Screen->ShowSelf();
  const auto& requests = world.GetPool<ShowScreenTag>();
  ASSERT_EQ(requests.Count(), 1);
  const Entity request = *world.Filter<ShowScreenTag>().End().begin();
  EXPECT_EQ(requests.Get(request).Layer, 2);
  EXPECT_EQ(requests.Get(request).ID, 0);
  EXPECT_EQ(world.GetComponentsCount(request), 1);

  // Built directly and never initialised, so it has no world to put a request in. The unchanged
  // count shows that the call does nothing.
  ECSUIScreen uninitialised;
  uninitialised.ShowSelf();  // no world yet: asks no one
  EXPECT_EQ(requests.Count(), 1);
}

// Notes the screen entity and world it acts for.
class ProbeButton : public Engine::CloneComponent<ProbeButton, WordEventButton> {
 public:
  int Clicks = 0;
  Entity ClickedFor = Engine::Ecs::NullEntity;

 protected:
  // The entity is asked for only while the button has a live world; otherwise ClickedFor keeps its
  // null entity.
  void Do() override {
    ++Clicks;
    if (LiveWorld() != nullptr) ClickedFor = Screen();
  }
};

TEST_F(ScreenCore, ScreenButtonsActOnClick) {
  GameObject& root = AddTemplate(0, 0, "Lobby");
  GameObject& talents = Engine::CreateChild(root.GetTransform(), "Talents");
  auto& talentsButton = talents.AddComponent<Engine::UI::Button>();
  auto& show = talents.AddComponent<ShowScreenButton>();
  show.SetTarget(&talentsButton, 0, 9);
  GameObject& start = Engine::CreateChild(root.GetTransform(), "Start");
  auto& startButton = start.AddComponent<Engine::UI::Button>();
  auto& word = start.AddComponent<ProbeButton>();
  word.SetButton(&startButton);
  // Buttons get their world and screen entity as extensions of the screen. The list belongs to the
  // template, and the created screen works with its own copies.
  root.GetComponent<ECSUIScreen>()->SetExtensions({&show, &word});
  AddTemplate(0, 9, "TalentsScreen");
  BuildSystems();
  Request(0, 0);
  Frame();

  GameObject* lobby = ObjectOf(0, 0);
  // The press goes to the button of the created screen. The template's button is a different
  // object, and its counter would stay at 0.
  lobby->GetTransform().Find("Start")->GetGameObject().GetComponent<Engine::UI::Button>()->Press();
  const auto* clicked = lobby->GetTransform().Find("Start")->GetGameObject().GetComponent<ProbeButton>();
  EXPECT_EQ(clicked->Clicks, 1);
  EXPECT_EQ(clicked->ClickedFor, EntityOf(0, 0));

  lobby->GetTransform().Find("Talents")->GetGameObject().GetComponent<Engine::UI::Button>()->Press();
  // The click only makes a request, so another run is needed before the talents screen exists and
  // the lobby is hidden.
  Frame();
  ASSERT_NE(Find(0, 9), nullptr);
  EXPECT_TRUE(Find(0, 9)->Active);
  EXPECT_FALSE(Find(0, 0)->Active);
}

TEST_F(ScreenCore, SafeAreaFitterFitsItsPanelOrRemovesItself) {
  Engine::UI::Screen::SetSize(1000, 2000);
  // The area starts at 100 and is 1800 high on a screen of 2000, so the vertical anchors become
  // 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95. The full width gives 0 and 1.
  SafeAreaFitter::SetSafeAreaSource([] { return Engine::UI::Rect{{0.0f, 100.0f}, {1000.0f, 1800.0f}}; });
  GameObject& root = AddTemplate(0, 1, "HUD");
  GameObject& panel = Engine::CreateChild(root.GetTransform(), "Panel");
  panel.AddComponent<Engine::UI::RectTransform>();
  auto& fitter = panel.AddComponent<SafeAreaFitter>();
  // This child has no RectTransform on purpose: its fitter logs an error and gives up its object.
  GameObject& loose = Engine::CreateChild(root.GetTransform(), "Loose");
  auto& broken = loose.AddComponent<SafeAreaFitter>();
  root.GetComponent<ECSUIScreen>()->SetExtensions({&fitter, &broken});
  BuildSystems();
  Request(0, 1);
  Frame();

  Engine::Transform& screen = ObjectOf(0, 1)->GetTransform();
  const auto* rect = screen.Find("Panel")->GetGameObject().GetComponent<Engine::UI::RectTransform>();
  EXPECT_EQ(rect->GetAnchorMin(), glm::vec2(0.0f, 0.05f));
  EXPECT_EQ(rect->GetAnchorMax(), glm::vec2(1.0f, 0.95f));
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot apply safe area - no RectTransform found on Loose"});
  // The error appears at once, but the object is removed only when the engine completes a frame.
  EngineFrames(1);
  EXPECT_EQ(screen.Find("Loose"), nullptr) << "destroyed by the end of the frame";

  // The source and the screen size are global, so they are reset here to keep them from affecting
  // tests that run later in the same process.
  SafeAreaFitter::SetSafeAreaSource({});
  Engine::UI::Screen::SetSize(Engine::UI::Screen::DefaultWidth, Engine::UI::Screen::DefaultHeight);
}

}  // namespace
}  // namespace UICoreTests
