// The dimming overlay.
#include "game/screens/tutorial/TutorialFadeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/container/SceneContainer.h"

namespace Modules::QX::Tutorial {

// Keeps the dimming image in front of its siblings and switches it on and off. Awake remembers the
// parent and binds the component in the scene container, where the walk-through's Init looks for
// it; Update restores the last place among the siblings, and OnDestroy takes the binding back.
// Show and Hide act on the image's object.
void TutorialFadeComponent::Awake() {
  _uiRootTransform = GetGameObject()->GetTransform().GetParent();
  if (_fade.Get() == nullptr) _fade = GetGameObject()->GetComponentInChildren<Engine::UI::Image>(true);
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->Bind<TutorialFadeComponent>(this);
}

void TutorialFadeComponent::Update() {
  Engine::Transform& self = GetGameObject()->GetTransform();
  // An overlay moved under another parent is left where it is.
  if (_uiRootTransform == nullptr || self.GetParent() != _uiRootTransform) return;
  // With five children the last index is 4: an overlay at 4 stays, one at 3 is moved.
  if (self.GetSiblingIndex() == _uiRootTransform->GetChildCount() - 1) return;
  // A child joins its parent's children last; passing through the parent's own parent (the
  // scene's roots, for the interface root) puts the overlay back there.
  self.SetParent(_uiRootTransform->GetParent(), false);
  self.SetParent(_uiRootTransform, false);
}

void TutorialFadeComponent::OnDestroy() {
  Container::SceneContainer* scene = Container::SceneContainer::Instance();
  TutorialFadeComponent* bound = nullptr;
  // Only its own binding is cleared, so another overlay bound since then stays available.
  if (scene != nullptr && scene->SafeGetComponent(bound) && bound == this) scene->Bind<TutorialFadeComponent>(nullptr);
}

void TutorialFadeComponent::Show() {
  if (Engine::UI::Image* fade = _fade.Get()) fade->GetGameObject()->SetActive(true);
}

void TutorialFadeComponent::Hide() {
  if (Engine::UI::Image* fade = _fade.Get()) fade->GetGameObject()->SetActive(false);
}

bool TutorialFadeComponent::IsShown() const {
  const Engine::UI::Image* fade = _fade.Get();
  // Also false when an object above the image is inactive.
  return fade != nullptr && fade->GetGameObject()->IsActiveInHierarchy();
}

Engine::UI::RectTransform* TutorialFadeComponent::fadeRectTransform() const {
  const Engine::UI::Image* fade = _fade.Get();
  return fade != nullptr ? fade->GetRectTransform() : nullptr;
}

void TutorialFadeComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_fade", _fade, Engine::Optional);
}

}  // namespace Modules::QX::Tutorial
