// Makes its toggles exclusive: at most one is on, and unless switching off is allowed, exactly
// one once any has been turned on. Toggles join the group while they are enabled.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup final : public CloneComponent<ToggleGroup, Behaviour> {
 public:
  ToggleGroup() = default;
  // A copy belongs to the copied tree; the toggles join it themselves.
  ToggleGroup(const ToggleGroup& other) : CloneComponent(other), _allowSwitchOff(other._allowSwitchOff) {}
  ToggleGroup& operator=(const ToggleGroup&) = delete;

  bool GetAllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
  bool AnyTogglesOn() const;
  // Turns every toggle off, switching-off allowed or not.
  void SetAllTogglesOff(bool notify = true);

  // The toggles' side.
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify);

  void VisitFields(FieldVisitor& visitor) override;

 private:
  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::ToggleGroup, "Engine.UI.ToggleGroup");
