// A radio group of tabs: of the tabs among its active children, one is selected at a time;
// the one marked initially selected starts so.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Event.h"
#include "game/screens/ButtonSelectionViewChanger.h"

namespace Modules::QX::Screens {

class ButtonSelector final : public Engine::CloneComponent<ButtonSelector, Engine::Behaviour> {
 public:
  ButtonSelector() = default;
  // A copy collects its own tabs when it awakes.
  ButtonSelector(const ButtonSelector& other) : CloneComponent(other) {}
  ButtonSelector& operator=(const ButtonSelector&) = delete;

  void Awake() override;
  void OnDestroy() override;

  ButtonSelectionViewChanger* Selected() const { return _selected.Get(); }

 private:
  void OnSelect(ButtonSelectionViewChanger* changer);

  struct Subscription {
    Engine::Ref<ButtonSelectionViewChanger> Changer;
    Engine::UI::ListenerId Listener;
  };
  std::vector<Subscription> _viewChangers;
  Engine::Ref<ButtonSelectionViewChanger> _selected;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::ButtonSelector, "Modules.QX.Screens.ButtonSelector");
