// A toggle: a click flips it; its value event fires when the value changes. In a toggle group,
// turning one on turns the others off, and unless the group allows none to be on, the last one
// that is on cannot be turned off.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle final : public CloneComponent<Toggle, Selectable>, public IPointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* GetGroup() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);
  Event<bool>& OnValueChanged() { return _onValueChanged; }

  // Flips the toggle when it is active, enabled and interactable.
  void OnPointerClick(const PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  void Set(bool value, bool notify);

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Event<bool> _onValueChanged;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::Toggle, "Engine.UI.Toggle");
