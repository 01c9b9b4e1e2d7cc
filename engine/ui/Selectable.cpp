// Selectable: interactability and the colour transition.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// Keeps the target graphic's tint in step with the widget's state. The setters, the pointer
// handlers, OnEnable and the update of every frame change at most a flag or setting and then call
// RefreshTint, which works out the colour from the current state. No state is remembered between
// refreshes except the pressed flag, so repeating one is harmless.
void Selectable::SetInteractable(bool value) {
  _interactable = value;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  const GameObject* object = GetGameObject();
  return _interactable && (object == nullptr || CanvasGroup::AllowsInteraction(*object));
}

void Selectable::SetTransition(Transition transition) {
  _transition = transition;
  RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  RefreshTint();
}

Graphic* Selectable::GetTargetGraphic() const {
  if (Graphic* set = _targetGraphic.Get()) return set;
  const GameObject* object = GetGameObject();
  return object != nullptr ? object->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  RefreshTint();
}

// The press is recorded even when the widget is not interactable; RefreshTint then still shows the
// disabled colour.
void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
  _pressed = true;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
  _pressed = false;
  RefreshTint();
}

void Selectable::OnEnable() { RefreshTint(); }

// Drops the press, so that the widget does not come back looking pressed, and writes white itself
// because RefreshTint only picks state colours and returns early for an inactive component.
void Selectable::OnDisable() {
  _pressed = false;
  if (_transition == Transition::ColorTint) {
    if (Graphic* graphic = GetTargetGraphic()) graphic->SetTint(glm::vec4(1.0f));
  }
}

void Selectable::Update() { RefreshTint(); }

void Selectable::RefreshTint() {
  if (_transition != Transition::ColorTint || !IsActiveAndEnabled()) return;
  Graphic* graphic = GetTargetGraphic();
  if (graphic == nullptr) return;
  // Disabled outranks pressed, so a widget that loses interactability while held down shows as
  // disabled.
  const glm::vec4& state = !IsInteractable() ? _colors.DisabledColor
                           : _pressed       ? _colors.PressedColor
                                            : _colors.NormalColor;
  // The multiplier scales alpha too: a colour with alpha 0.5 and a multiplier of 2 is passed on
  // with alpha 1.
  graphic->SetTint(state * _colors.ColorMultiplier);
}

void Selectable::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("interactable", _interactable, Optional);
  v.Field("transition", _transition, Optional);
  v.Field("colors", _colors, Optional);
  v.Field("targetGraphic", _targetGraphic, Optional);
}

}  // namespace Engine::UI
