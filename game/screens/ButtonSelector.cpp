// The radio group.
#include "game/screens/ButtonSelector.h"

#include "engine/core/GameObject.h"

namespace Modules::QX::Screens {

// Keeps one tab of the group selected. Awake subscribes to each tab it finds and selects the one
// marked as initial; from then on a tab's onSelect leads to OnSelect, which swaps the looks and
// remembers the new tab.
void ButtonSelector::Awake() {
  std::vector<ButtonSelectionViewChanger*> changers;
  GetGameObject()->GetComponentsInChildren<ButtonSelectionViewChanger>(changers, false);
  for (ButtonSelectionViewChanger* changer : changers) {
    const Engine::UI::ListenerId id =
        changer->onSelect.AddListener([this](ButtonSelectionViewChanger* selected) { OnSelect(selected); });
    _viewChangers.push_back({changer, id});
    if (changer->IsInitiallySelected()) {
      _selected = changer;
      changer->Select();
    }
  }
}

void ButtonSelector::OnSelect(ButtonSelectionViewChanger* changer) {
  // Deselecting comes first, so pressing the tab already selected leaves it with its selected
  // look.
  if (ButtonSelectionViewChanger* previous = _selected.Get()) previous->Deselect();
  _selected = changer;
  if (changer != nullptr) changer->Select();
}

void ButtonSelector::OnDestroy() {
  // Tabs may be destroyed before the group, so each reference is checked first.
  for (const Subscription& subscription : _viewChangers)
    if (ButtonSelectionViewChanger* changer = subscription.Changer.Get()) changer->onSelect.RemoveListener(subscription.Listener);
  _viewChangers.clear();
}

}  // namespace Modules::QX::Screens
