// Switching virtual cameras on request.
#include "framework/camera/CameraSwitchSystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/camera/Components.h"

namespace Modules::CameraUtils {

// Init stores the world, a filter over requests and a filter over camera entities, and Run applies
// each request to the cameras one by one. Run dereferences these pointers unchecked, so Init must
// come first. With cameras 1, 2 and 2, a request for 2 disables the first and enables both others.
void CameraSwitchSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _filter = &_world->Filter<SwitchCameraSignal>().End();
  _cameras = &_world->Filter<VirtualCamera>().End();
}

void CameraSwitchSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& signals = _world->GetPool<SwitchCameraSignal>();
  auto& cameras = _world->GetPool<VirtualCamera>();
  for (const Engine::Ecs::Entity request : *_filter) {
    const SwitchCameraSignal& signal = signals.Get(request);
    for (const Engine::Ecs::Entity entity : *_cameras) {
      const VirtualCamera& binding = cameras.Get(entity);
      Engine::Render::VirtualCamera* camera = binding.Camera.Get();
      if (camera == nullptr) continue;
      if (binding.id == signal.CameraId) {
        camera->SetEnabled(true);
        camera->SetLookAt(signal.LookAt.Get());
        camera->SetFollow(signal.Follow.Get());
      } else {
        camera->SetEnabled(false);
      }
    }
    // The signal is a reference into the pool, so it is removed only after the last camera has
    // read it.
    signals.Del(request);
  }
}

}  // namespace Modules::CameraUtils
