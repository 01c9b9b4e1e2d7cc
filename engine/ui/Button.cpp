// Button: clicks and scripted presses.
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
  if (CanAct()) _onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*data*/) { Press(); }

void Button::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  _onClick.Visit(v, "onClick");
}

}  // namespace Engine::UI
