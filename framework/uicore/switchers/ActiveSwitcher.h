// Switcher: activates an object on show and deactivates it on hide.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class ActiveSwitcher : public Engine::CloneComponent<ActiveSwitcher, AScreenSwitcher> {
 public:
  void Show(int current) override;
  void Hide(int current) override;

  void SetScreen(Engine::GameObject* screen) { _screen = screen; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _screen;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ActiveSwitcher, "Modules.UICore.ActiveSwitcher");
