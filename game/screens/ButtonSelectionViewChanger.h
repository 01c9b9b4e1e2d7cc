// One tab of a radio group: a press on its button selects it, which shows its selected look
// and tells the group (onSelect), so that the group can deselect the tab selected before.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"

namespace Modules::QX::Screens {

class ButtonSelectionViewChanger final : public Engine::CloneComponent<ButtonSelectionViewChanger, Engine::Behaviour> {
 public:
  Engine::UI::Event<ButtonSelectionViewChanger*> onSelect;

  void Awake() override;
  void OnDestroy() override;

  void Select();
  void Deselect();
  void SelectWithEvent();
  bool IsInitiallySelected() const { return _isInitiallySelected; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  bool _isInitiallySelected = false;
  Engine::Ref<Engine::GameObject> _selected;
  Engine::Ref<Engine::GameObject> _deselected;
  Engine::Ref<Engine::UI::Button> _button;  // whose press selects the tab
  Engine::UI::ListenerId _listener;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::ButtonSelectionViewChanger, "Modules.QX.Screens.ButtonSelectionViewChanger");
