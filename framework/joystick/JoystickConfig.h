// The on-screen joystick's tuning, an asset that the root provider hands to the constructors of
// the joystick's two systems. The defaults are those of a new asset; the values in use are
// content.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::Joystick {

// Which axes the stick uses.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

}  // namespace Modules::Joystick

template <>
struct Engine::EnumNames<Modules::Joystick::AxisOptions> {
  static constexpr EnumValue Values[] = {{"Both", 0}, {"Horizontal", 1}, {"Vertical", 2}};
};

namespace Modules::Joystick {

class JoystickConfig : public Engine::Asset {
 public:
  // Handle travel as a share of Radius.
  float HandleRange = 1.0f;
  // Input magnitude at or below which the input is zero.
  float DeadZone = 0.0f;
  AxisOptions axisOptions = AxisOptions::Both;
  // Snap an axis to -1, 0 or 1.
  bool SnapX = false;
  bool SnapY = false;
  // Screen pixels of finger travel that give input 1.
  float Radius = 128.0f;
  // The down point follows the finger once the drag passes MoveThreshold.
  bool isDynamic = false;
  // Input magnitude past which the down point follows.
  float MoveThreshold = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor) override {
    Asset::VisitFields(visitor);
    visitor.Field("HandleRange", HandleRange, Engine::Optional);
    visitor.Field("DeadZone", DeadZone, Engine::Optional);
    visitor.Field("axisOptions", axisOptions, Engine::Optional);
    visitor.Field("SnapX", SnapX, Engine::Optional);
    visitor.Field("SnapY", SnapY, Engine::Optional);
    visitor.Field("Radius", Radius, Engine::Optional);
    visitor.Field("isDynamic", isDynamic, Engine::Optional);
    visitor.Field("MoveThreshold", MoveThreshold, Engine::Optional);
  }
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::Joystick

namespace Modules::Joystick {

// What the joystick's systems read when their config reference is empty: a new asset's defaults.
const JoystickConfig& ConfigOrDefaults(const JoystickConfig* config);

}  // namespace Modules::Joystick

LF_TYPE_NAME(Modules::Joystick::JoystickConfig, "Modules.Joystick.JoystickConfig");

inline std::string_view Modules::Joystick::JoystickConfig::GetTypeName() const {
  return Engine::TypeName<JoystickConfig>();
}
