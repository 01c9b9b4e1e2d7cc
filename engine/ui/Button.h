// A button: a click on it (or Press by script) invokes its click event.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button final : public CloneComponent<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<>& OnClick() { return _onClick; }
  // What a click does: invokes the click event, unless the button is inactive, disabled or not
  // interactable.
  void Press();

  void OnPointerClick(const PointerEventData& data) override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  Event<> _onClick;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::Button, "Engine.UI.Button");
