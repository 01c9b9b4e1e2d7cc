// Makes the camera module's scene objects and configuration assets, and the engine's virtual
// camera that they bind, known to the content loader.
#pragma once

namespace Modules::CameraUtils {

void RegisterCameraTypes();

}  // namespace Modules::CameraUtils
