// A tab's looks.
#include "game/screens/ButtonSelectionViewChanger.h"

namespace Modules::QX::Screens {

// Raises onSelect with this tab when its button is pressed, and switches between the tab's two
// looks on request. The press itself changes no look: the listening ButtonSelector deselects the
// previous tab and calls Select on this one. The listener id from Awake is kept for OnDestroy.
void ButtonSelectionViewChanger::Awake() {
  if (Engine::UI::Button* button = _button.Get())
    _listener = button->OnClick().AddListener([this] { onSelect.Invoke(this); });
}

void ButtonSelectionViewChanger::OnDestroy() {
  // The listener holds a plain pointer to this tab, so it must not stay on a button that outlives
  // it.
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
}

void ButtonSelectionViewChanger::Select() {
  if (Engine::GameObject* deselected = _deselected.Get()) deselected->SetActive(false);
  if (Engine::GameObject* selected = _selected.Get()) selected->SetActive(true);
}

void ButtonSelectionViewChanger::Deselect() {
  if (Engine::GameObject* selected = _selected.Get()) selected->SetActive(false);
  if (Engine::GameObject* deselected = _deselected.Get()) deselected->SetActive(true);
}

// For selecting from code: the look changes even if no group is listening.
void ButtonSelectionViewChanger::SelectWithEvent() {
  Select();
  onSelect.Invoke(this);
}

void ButtonSelectionViewChanger::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_isInitiallySelected", _isInitiallySelected, Engine::Optional);
  visitor.Field("_selected", _selected, Engine::Optional);
  visitor.Field("_deselected", _deselected, Engine::Optional);
  visitor.Field("_button", _button, Engine::Optional);
}

}  // namespace Modules::QX::Screens
