// Hit-testing: the topmost graphic under the pointer across canvases by sort order and, within
// a canvas, by draw order; and everything that takes a graphic out of it.
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {
namespace {

using Engine::UI::Canvas;
using Engine::UI::CanvasGroup;
using Engine::UI::GraphicRaycaster;
using Engine::UI::Image;

// This is the middle of the 1080 x 1920 screen, where Under, Over and Popup all overlap, so the
// stacking alone decides which is hit.
constexpr glm::vec2 Centre{540, 960};
constexpr glm::vec2 OnUnderOnly{540 + 150, 960};  // inside Under (400 wide), outside Over (200)

// Canvas A (sort order 0): Under, then Over on top of it. Canvas B (sort order 1): Popup.
struct Scene {
  // The pointers only refer to objects in the fixture's scene, so that a case can change them.
  // They are not owned here.
  GameObject* A;
  GameObject* Under;
  GameObject* Over;
  GameObject* B;
  GameObject* Popup;
};

struct HitCase {
  // The name becomes part of the test's name, so it must be unique and made of characters that
  // GoogleTest accepts there.
  const char* Name;
  // An empty function leaves the scene as Build made it.
  std::function<void(Scene&)> Change;
  glm::vec2 Point;
  const char* Expected;  // null: nothing is hit
};

class Raycast : public UiFixture, public ::testing::WithParamInterface<HitCase> {
 protected:
  // The order of creation matters: Over is the later sibling of Under, and B is made after A. The
  // cases for later siblings and equal sort orders depend on it.
  Scene Build() {
    Scene s{};
    s.A = &MakeCanvas("A", 0);
    s.Under = &MakeWidget(*s.A, "Under", RectValues{.SizeDelta = {400, 400}});
    s.Under->AddComponent<Image>();
    s.Over = &MakeWidget(*s.A, "Over", RectValues{.SizeDelta = {200, 200}});
    s.Over->AddComponent<Image>();
    s.B = &MakeCanvas("B", 1);
    s.Popup = &MakeWidget(*s.B, "Popup", RectValues{.SizeDelta = {100, 100}});
    s.Popup->AddComponent<Image>();
    return s;
  }
};

// No frame runs between the change and the raycast, so Raycast has to take the change into account
// without waiting for a canvas update.
TEST_P(Raycast, FindsTheTopmostGraphicThatTakesThePointer) {
  const HitCase& c = GetParam();
  Scene scene = Build();
  if (c.Change) c.Change(scene);
  const Engine::UI::Graphic* hit = Engine::UI::EventSystem::Current().Raycast(c.Point);
  if (c.Expected == nullptr) {
    // The message is evaluated only when the check fails, and then hit is not null, so following
    // it here is fine.
    EXPECT_EQ(hit, nullptr) << hit->GetGameObject()->GetName();
  } else {
    // A fatal check, because the next line follows the pointer.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetGameObject()->GetName(), c.Expected);
  }
}

// This switches off the whole object with everything under it, unlike SetEnabled, which the cases
// use on a single component.
void Disable(GameObject* object) { object->SetActive(false); }

// Under becomes a scroll view (its own rect the viewport) holding a 200 x 200 picture whose
// centre stands 300 above the screen's centre: its lower half inside the viewport, the upper
// half outside, where the view does not draw it.
void ScrollHolding(Scene& s, bool scroll) {
  // With Popup and Over gone, only Under and the picture can be hit.
  Disable(s.B);
  Disable(s.Over);
  // The same layout without a ScrollRect shows that the clipping comes from the scroll view and
  // not from being a child.
  if (scroll) s.Under->AddComponent<Engine::UI::ScrollRect>();
  GameObject& held = Engine::CreateChild(s.Under->GetTransform(), "Held");
  // The picture's centre is 200 above that of Under, so it covers 1060 to 1260 in height while the
  // viewport ends at 1160. The cases probe 1110, inside both, and 1210, inside the picture only.
  held.AddComponent<Engine::UI::RectTransform>().SetValues(
      RectValues{.AnchoredPosition = {0, 200}, .SizeDelta = {200, 200}});
  held.AddComponent<Image>();
}

// Each case runs as a test of its own on a freshly built scene, and the last argument names it
// after the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Raycast,
    ::testing::Values(
        HitCase{"HigherSortOrderOnTop", nullptr, Centre, "Popup"},
        HitCase{"LowerSortOrderBelow", [](Scene& s) { s.B->GetComponent<Canvas>()->SetSortingOrder(-1); }, Centre,
                "Over"},
        HitCase{"EqualSortOrderLaterCanvasOnTop",
                [](Scene& s) { s.B->GetComponent<Canvas>()->SetSortingOrder(0); }, Centre, "Popup"},
        HitCase{"LaterSiblingOnTop", [](Scene& s) { Disable(s.B); }, Centre, "Over"},
        HitCase{"UncoveredPartOfTheLowerSibling", nullptr, OnUnderOnly, "Under"},
        HitCase{"OutsideEverything", nullptr, {5, 5}, nullptr},
        HitCase{"NotARaycastTarget", [](Scene& s) { s.Popup->GetComponent<Image>()->SetRaycastTarget(false); },
                Centre, "Over"},
        HitCase{"InactiveWidget", [](Scene& s) { Disable(s.Popup); }, Centre, "Over"},
        HitCase{"DisabledGraphic", [](Scene& s) { s.Popup->GetComponent<Image>()->SetEnabled(false); }, Centre,
                "Over"},
        HitCase{"DisabledCanvas", [](Scene& s) { s.B->GetComponent<Canvas>()->SetEnabled(false); }, Centre,
                "Over"},
        HitCase{"DisabledRaycaster",
                [](Scene& s) { s.B->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, Centre, "Over"},
        HitCase{"GroupLettingRaycastsThrough",
                [](Scene& s) { s.B->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, Centre, "Over"},
        HitCase{"DisabledGroupCountsForNothing",
                [](Scene& s) {
                  auto& group = s.B->AddComponent<CanvasGroup>();
                  group.SetBlocksRaycasts(false);
                  // An enabled group with this setting would let the pointer through to Over. Once
                  // disabled it has no say, so Popup is hit again.
                  group.SetEnabled(false);
                },
                Centre, "Popup"},
        HitCase{"NonInteractableGroupStillBlocks",
                [](Scene& s) { s.B->AddComponent<CanvasGroup>().SetInteractable(false); }, Centre, "Popup"},
        HitCase{"GroupIgnoringItsParentsBlocksAgain",
                [](Scene& s) {
                  // Popup would otherwise answer at the centre, since it is on a canvas of its own
                  // that the group on A does not reach.
                  Disable(s.B);
                  s.A->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                  // Over's own group stops the search upwards before A's group and blocks by
                  // default, so Over is hit again.
                  s.Over->AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
                },
                Centre, "Over"},
        HitCase{"UnderAGroupLettingThrough",
                [](Scene& s) {
                  // The setup is the same as in the case above, but the point lies on Under alone.
                  // Under has no group of its own, so A's group lets the pointer through and
                  // nothing is hit.
                  Disable(s.B);
                  s.A->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                  s.Over->AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
                },
                OnUnderOnly, nullptr},
        HitCase{"ScrollContentInsideItsViewport", [](Scene& s) { ScrollHolding(s, true); }, {540, 960 + 150},
                "Held"},
        HitCase{"ScrollContentOutsideItsViewport", [](Scene& s) { ScrollHolding(s, true); }, {540, 960 + 250},
                nullptr},
        HitCase{"PlainParentDoesNotClip", [](Scene& s) { ScrollHolding(s, false); }, {540, 960 + 250}, "Held"},
        HitCase{"NestedCanvasNeedsItsOwnRaycaster",
                [](Scene& s) {
                  Disable(s.B);
                  // The nested canvas takes Over out of A's hit-testing, and it has no
                  // GraphicRaycaster to do its own. The pointer therefore finds Under, although
                  // Over lies on top of it.
                  s.Over->AddComponent<Canvas>();
                },
                Centre, "Under"}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace UiTest
