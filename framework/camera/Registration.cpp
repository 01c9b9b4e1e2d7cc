// The camera module's content types.
#include "framework/camera/Registration.h"

#include "engine/content/Registry.h"
#include "engine/render/VirtualCamera.h"
#include "framework/camera/CameraBindings.h"
#include "framework/camera/CameraUtilsProvider.h"
#include "framework/camera/FOVZoomConfig.h"

namespace Modules::CameraUtils {

// Registers three component types and one asset type with the content registry; the zoom
// configuration derives from Engine::Asset, so it takes RegisterAsset instead of
// RegisterComponent.
void RegisterCameraTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<Engine::Render::VirtualCamera>();
  Registry::RegisterComponent<CameraBindings>();
  Registry::RegisterComponent<CameraUtilsProvider>();
  Registry::RegisterAsset<FOVZoomConfig>();
}

}  // namespace Modules::CameraUtils
