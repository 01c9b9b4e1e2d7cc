// Switching a raycaster.
#include "framework/uicore/switchers/RaycasterSwitcher.h"

namespace Modules::UICore {

// Switches the raycaster alone and passes on within the same call, without taking the lock; a
// missing raycaster does not break the chain.
void RaycasterSwitcher::Show(int current) {
  if (Engine::UI::GraphicRaycaster* raycaster = _raycaster.Get()) raycaster->SetEnabled(true);
  ShowNext(current);
}

void RaycasterSwitcher::Hide(int current) {
  if (Engine::UI::GraphicRaycaster* raycaster = _raycaster.Get()) raycaster->SetEnabled(false);
  HideNext(current);
}

void RaycasterSwitcher::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_raycaster", _raycaster, Engine::Optional);
}

}  // namespace Modules::UICore
