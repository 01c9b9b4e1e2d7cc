// The camera module's components: one VirtualCamera entity per binding of CameraBindings, and
// the request to look through one of them.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/render/TransformRef.h"
#include "engine/render/VirtualCamera.h"

namespace Modules::CameraUtils {

struct VirtualCamera {
  int id = 0;
  Engine::Ref<Engine::Render::VirtualCamera> Camera;
};

// Enables the cameras bound to CameraId, points them at LookAt and Follow (either may be none)
// and disables every other camera. The camera switch removes it from its entity once handled.
struct SwitchCameraSignal {
  Engine::Render::TransformRef LookAt;
  Engine::Render::TransformRef Follow;
  int CameraId = 0;
};

}  // namespace Modules::CameraUtils

LF_TYPE_NAME(Modules::CameraUtils::VirtualCamera, "Modules.CameraUtils.VirtualCamera");
LF_TYPE_NAME(Modules::CameraUtils::SwitchCameraSignal, "Modules.CameraUtils.SwitchCameraSignal");
