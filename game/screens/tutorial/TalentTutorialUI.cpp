// The talents walk-through's steps.
#include "game/screens/tutorial/TalentTutorialUI.h"

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/SceneContainer.h"

namespace Modules::QX::Tutorial {

namespace {

// Runs the walk-through as a chain in which one step arranges the next. Init finds the overlay and
// the first talent, publishes the view and hides everything; ShowRankExpTutorial schedules
// ShowTalentTapTutorial, which listens for the tap that calls ShowTalentPopupButTutorial. Hide
// ends the chain from whichever step it has reached. Linked objects are fetched through their Ref
// and tested for null at the point of use.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Puts `moved`'s centre on `target`'s centre. Interface objects stand where their rectangles
// say, so the move goes through the anchored position, in the parent's units.
void PlaceOver(Engine::GameObject* moved, const Engine::GameObject& target) {
  auto* from = moved != nullptr ? moved->GetComponent<Engine::UI::RectTransform>() : nullptr;
  const auto* to = target.GetComponent<Engine::UI::RectTransform>();
  if (from == nullptr || to == nullptr) return;
  const Engine::UI::Rect own = from->GetRect();
  const Engine::UI::Rect shown = from->GetWorldRect();
  // The width shown is the divisor below, and a rectangle without width gives no scale to work
  // with.
  if (own.Width() <= 0.0f || shown.Width() <= 0.0f) return;
  // A rectangle 200 units wide that shows 100 wide gives 2, so a centre distance of (30, -10)
  // moves the anchored position by (60, -20).
  const float unitsPerPixel = own.Width() / shown.Width();
  const glm::vec2 delta = to->GetWorldRect().Center() - shown.Center();
  from->SetAnchoredPosition(from->GetAnchoredPosition() + delta * unitsPerPixel);
}

}  // namespace

// The overlay is looked up only here, so it must already be bound in the scene container. Storing
// the view on the screen's entity is what lets TalentTutorialShow find this object.
void TalentTutorialUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  if (PlayerTalents::UI::TalentsUI* talents = _talents.Get()) _firstTalentIcon = talents->GetFirstIcon();
  TutorialFadeComponent* fade = nullptr;
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(fade);
  _fade = fade;
  world.GetPool<TalentTutorialUIView>().GetOrAdd(screen).View = this;
  Hide();
}

void TalentTutorialUI::Hide() {
  // Without this, a hide during step one would be followed by the delayed call opening step two.
  Engine::Tween::Default().KillByTarget(this);
  if (TutorialFadeComponent* fade = _fade.Get()) fade->Hide();
  if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVertical(true);
  GetGameObject()->SetActive(false);
  SetActive(_stepOne, false);
  SetActive(_stepTwo, false);
  SetActive(_stepThree, false);
}

void TalentTutorialUI::ShowRankExpTutorial(const Engine::Transform& progressTransform) {
  if (TutorialFadeComponent* fade = _fade.Get()) fade->Show();
  // The list is moved before the marker is placed, because PlaceOver measures where things stand
  // at that moment.
  if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
  GetGameObject()->SetActive(true);
  SetActive(_stepOne, true);
  PlaceOver(_stepOne.Get(), progressTransform.GetGameObject());
  // The delayed call checks this Ref before using the object, and SetTarget lets Hide and
  // OnDestroy cancel it.
  const Engine::Ref<TalentTutorialUI> self = this;
  Engine::Tween::Default()
      .DelayedCall(StepOneSeconds, [self] {
        if (TalentTutorialUI* ui = self.Get()) ui->ShowTalentTapTutorial();
      }, true)
      .SetTarget(this);
}

void TalentTutorialUI::ShowTalentTapTutorial() {
  PlayerTalents::UI::TalentIcon* icon = _firstTalentIcon.Get();
  if (Engine::UI::RectTransform* highlight = _stepTwoHighlight.Get(); highlight != nullptr && icon != nullptr) {
    // The talent's back image is the preferred target; the whole icon stands in when there is
    // none.
    const Engine::UI::Image* image = icon->TalentBack();
    PlaceOver(highlight->GetGameObject(), image != nullptr ? *image->GetGameObject() : *icon->GetGameObject());
  }
  // The highlight is placed once and does not follow the list, so scrolling stops while it points
  // at the icon. Hide turns it on again.
  if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVertical(false);
  if (Engine::UI::Button* button = icon != nullptr ? icon->GetButton() : nullptr) {
    // A repeated start would otherwise leave two listeners on the same button.
    RemoveIconListener();
    _iconListener = button->OnClick().AddListener([this] { ShowTalentPopupButTutorial(); });
  }
  SetActive(_stepOne, false);
  SetActive(_stepTwo, true);
}

void TalentTutorialUI::ShowTalentPopupButTutorial() {
  if (TutorialFadeComponent* fade = _fade.Get()) fade->Hide();
  SetActive(_stepTwo, false);
  SetActive(_stepThree, true);
}

// Clears the stored id as well, so a later call does not use an old one.
void TalentTutorialUI::RemoveIconListener() {
  PlayerTalents::UI::TalentIcon* icon = _firstTalentIcon.Get();
  if (Engine::UI::Button* button = icon != nullptr ? icon->GetButton() : nullptr) button->OnClick().RemoveListener(_iconListener);
  _iconListener = {};
}

void TalentTutorialUI::OnDestroy() {
  Engine::Tween::Default().KillByTarget(this);
  // The listener holds a bare `this`, so it must not outlive the object.
  RemoveIconListener();
}

// The overlay and the first icon are not listed, since Init finds them at run time.
void TalentTutorialUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_stepOne", _stepOne, Engine::Optional);
  visitor.Field("_stepTwo", _stepTwo, Engine::Optional);
  visitor.Field("_stepThree", _stepThree, Engine::Optional);
  visitor.Field("_stepTwoHighlight", _stepTwoHighlight, Engine::Optional);
  visitor.Field("_talents", _talents, Engine::Optional);
  visitor.Field("_scrollRect", _scrollRect, Engine::Optional);
}

}  // namespace Modules::QX::Tutorial
