// The camera module's systems provider, a scene object: the group "CameraUtils" with
// CamerasInitSystem and then CameraSwitchSystem. A request made after the group has run in a
// frame is applied in the next frame.
#pragma once

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/camera/CameraBindings.h"
#include "framework/ecs/ISystemsProvider.h"

namespace Modules::CameraUtils {

class CameraUtilsProvider : public Engine::CloneComponent<CameraUtilsProvider>, public Ecs::ISystemsProvider {
 public:
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;

  void SetCameraBindings(CameraBindings* bindings) { _cameraBindings = bindings; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<CameraBindings> _cameraBindings;
};

}  // namespace Modules::CameraUtils

LF_TYPE_NAME(Modules::CameraUtils::CameraUtilsProvider, "Modules.CameraUtils.CameraUtilsProvider");
