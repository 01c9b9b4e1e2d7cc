// Switcher: plays a haptic preset when its screen is shown (only while the player's vibration
// switch is on) and passes on; its hide step passes straight on.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class VibroSwitcher : public Engine::CloneComponent<VibroSwitcher, AScreenSwitcher> {
 public:
  void Show(int current) override;

  void SetVibroType(std::string preset) { _vibroType = std::move(preset); }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::string _vibroType = "LightImpact";
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::VibroSwitcher, "Modules.UICore.VibroSwitcher");
