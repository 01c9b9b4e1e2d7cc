// ToggleGroup: the toggles that have joined it, and keeping at most one of them on.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = _allowSwitchOff;
  _allowSwitchOff = true;
  for (std::size_t i = 0; i < _toggles.size(); ++i) {
    if (Toggle* toggle = _toggles[i].Get()) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
  }
  _allowSwitchOff = allowed;
}

void ToggleGroup::Add(Toggle& toggle) {
  std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
  if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; })) {
    _toggles.emplace_back(&toggle);
  }
}

void ToggleGroup::Remove(Toggle& toggle) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // By index: a listener of a toggle turned off here may change the group.
  for (std::size_t i = 0; i < _toggles.size(); ++i) {
    Toggle* other = _toggles[i].Get();
    if (other == nullptr || other == &toggle) continue;
    notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("allowSwitchOff", _allowSwitchOff, Optional);
}

}  // namespace Engine::UI
