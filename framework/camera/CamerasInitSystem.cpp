// Camera entities from the bindings.
#include "framework/camera/CamerasInitSystem.h"

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/camera/Components.h"

namespace Modules::CameraUtils {

// Turns each configured entry into a new entity holding an id and a camera reference, the data
// that the camera switch matches requests against.
void CamerasInitSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  const CameraBindings* bindings = _cameraBindings.Get();
  if (bindings == nullptr) {
    Engine::Log::Warning("CameraUtilsProvider: no camera bindings are set, so no camera can be switched");
    return;
  }
  auto& cameras = _world->GetPool<VirtualCamera>();
  for (const CameraIDEntry& entry : bindings->Cameras) {
    // Two entries with ID 3 give two entities, and a request for 3 then enables both.
    VirtualCamera& camera = cameras.Add(_world->NewEntity());
    camera.id = entry.ID;
    camera.Camera = entry.Camera;
  }
}

}  // namespace Modules::CameraUtils
