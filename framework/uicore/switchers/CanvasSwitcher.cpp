// Switching a canvas with its raycaster.
#include "framework/uicore/switchers/CanvasSwitcher.h"

namespace Modules::UICore {

// Show and Hide share Switch and pass on within the same call, so this step takes no lock.
void CanvasSwitcher::Show(int current) {
  Switch(true);
  ShowNext(current);
}

void CanvasSwitcher::Hide(int current) {
  Switch(false);
  HideNext(current);
}

void CanvasSwitcher::Switch(bool on) const {
  // The two references are checked separately, so a canvas without a raycaster is still switched,
  // and the reverse.
  if (Engine::UI::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(on);
  if (Engine::UI::GraphicRaycaster* raycaster = _raycaster.Get()) raycaster->SetEnabled(on);
}

void CanvasSwitcher::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_canvas", _canvas, Engine::Optional);
  visitor.Field("_raycaster", _raycaster, Engine::Optional);
}

}  // namespace Modules::UICore
