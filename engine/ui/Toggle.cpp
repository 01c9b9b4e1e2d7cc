// Toggle: flipping, and keeping its group informed.
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

// Flips a flag and lets an active group overrule the change. Set stores the new flag before asking
// the group; if that would leave none on where one is required, the flag goes back on and, being
// unchanged overall, fires no event. Group membership follows the enabled state: OnEnable joins
// and OnDisable leaves.
void Toggle::Set(bool value, bool notify) {
  const bool before = _isOn;
  _isOn = value;
  ToggleGroup* group = _group.Get();
  if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // The last toggle on stays on unless the group allows none.
    if (_isOn || (!group->AnyTogglesOn() && !group->GetAllowSwitchOff())) {
      _isOn = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  if (notify && _isOn != before) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaves the old group first, so that the toggle is not registered with two.
  if (ToggleGroup* old = _group.Get()) old->Remove(*this);
  _group = group;
  if (group == nullptr || !IsActiveAndEnabled()) return;
  group->Add(*this);
  if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
  if (CanAct()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ToggleGroup* group = _group.Get();
  if (group == nullptr) return;
  group->Add(*this);
  // A toggle that comes back switched on announces itself again, as others may have been turned on
  // meanwhile.
  if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = _group.Get()) group->Remove(*this);
  Selectable::OnDisable();
}

void Toggle::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  v.Field("isOn", _isOn, Optional);
  v.Field("group", _group, Optional);
  _onValueChanged.Visit(v, "onValueChanged");
}

}  // namespace Engine::UI
