// Building the "CameraUtils" group.
#include "framework/camera/CameraUtilsProvider.h"

#include "engine/ecs/Systems.h"
#include "framework/camera/CameraSwitchSystem.h"
#include "framework/camera/CamerasInitSystem.h"

namespace Modules::CameraUtils {

// Builds a new group on each call and hands its ownership to the caller. The bindings reference is
// resolved during the call, so bindings set afterwards do not reach a group already built. The two
// other groups passed in are not used.
std::unique_ptr<Engine::Ecs::Systems> CameraUtilsProvider::GetSystems(Engine::Ecs::World& world,
                                                                      Engine::Ecs::Systems& /*endFrame*/,
                                                                      Engine::Ecs::Systems& /*mainSystems*/) {
  auto group = std::make_unique<Engine::Ecs::Systems>(world, "CameraUtils");
  group->Add<CamerasInitSystem>(_cameraBindings.Get());
  group->Add<CameraSwitchSystem>();
  return group;
}

void CameraUtilsProvider::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_cameraBindings", _cameraBindings, Engine::Optional);
}

}  // namespace Modules::CameraUtils
