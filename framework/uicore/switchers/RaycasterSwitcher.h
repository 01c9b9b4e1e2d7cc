// Switcher: enables a canvas's pointer raycaster on show and disables it on hide, so the
// screen stays drawn but stops taking taps.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class RaycasterSwitcher : public Engine::CloneComponent<RaycasterSwitcher, AScreenSwitcher> {
 public:
  void Show(int current) override;
  void Hide(int current) override;

  void SetRaycaster(Engine::UI::GraphicRaycaster* raycaster) { _raycaster = raycaster; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::GraphicRaycaster> _raycaster;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::RaycasterSwitcher, "Modules.UICore.RaycasterSwitcher");
