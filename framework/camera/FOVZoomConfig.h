// Tuning of a field-of-view zoom: the resting and the zoomed field of view and how fast the
// camera moves between them. Kept as content; nothing in the game reads it.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Modules::CameraUtils {

enum class FOVZoomMode { LinearZoom = 0, InterpolatedZoom = 1 };

}  // namespace Modules::CameraUtils

template <>
struct Engine::EnumNames<Modules::CameraUtils::FOVZoomMode> {
  static constexpr EnumValue Values[] = {{"LinearZoom", 0}, {"InterpolatedZoom", 1}};
};

namespace Modules::CameraUtils {

class FOVZoomConfig : public Engine::Asset {
 public:
  void VisitFields(Engine::FieldVisitor& visitor) override {
    Asset::VisitFields(visitor);
    visitor.Field("DefaultFOV", DefaultFOV, Engine::Optional);
    visitor.Field("TargetFOV", TargetFOV, Engine::Optional);
    visitor.Field("ChangeSpeed", ChangeSpeed, Engine::Optional);
    visitor.Field("NormalizeSpeed", NormalizeSpeed, Engine::Optional);
    visitor.Field("ZoomMode", ZoomMode, Engine::Optional);
  }
  std::string_view GetTypeName() const override;

  float DefaultFOV = 0.0f;
  float TargetFOV = 0.0f;
  float ChangeSpeed = 0.0f;
  float NormalizeSpeed = 0.0f;
  FOVZoomMode ZoomMode = FOVZoomMode::LinearZoom;
};

}  // namespace Modules::CameraUtils

LF_TYPE_NAME(Modules::CameraUtils::FOVZoomConfig, "Modules.CameraUtils.FOVZoomConfig");

inline std::string_view Modules::CameraUtils::FOVZoomConfig::GetTypeName() const {
  return Engine::TypeName<FOVZoomConfig>();
}
