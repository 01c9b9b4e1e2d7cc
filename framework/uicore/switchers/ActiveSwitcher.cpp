// Activating and deactivating the switched object.
#include "framework/uicore/switchers/ActiveSwitcher.h"

namespace Modules::UICore {

// Switches the object and passes on within the same call, so the next step starts with the object
// already switched; with no object set, the chain still continues.
void ActiveSwitcher::Show(int current) {
  if (Engine::GameObject* screen = _screen.Get()) screen->SetActive(true);
  ShowNext(current);
}

void ActiveSwitcher::Hide(int current) {
  if (Engine::GameObject* screen = _screen.Get()) screen->SetActive(false);
  HideNext(current);
}

void ActiveSwitcher::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_screen", _screen, Engine::Optional);
}

}  // namespace Modules::UICore
