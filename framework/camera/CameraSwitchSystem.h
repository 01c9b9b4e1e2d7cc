// Applies every SwitchCameraSignal in the order made: the cameras of the requested id are
// enabled and pointed at the request's targets, all others disabled; the signal is then removed.
// So of several requests in one frame the last one decides, and an unknown id disables them all.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::CameraUtils {

class CameraSwitchSystem final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _filter = nullptr;   // SwitchCameraSignal
  Engine::Ecs::Filter* _cameras = nullptr;  // VirtualCamera
};

}  // namespace Modules::CameraUtils
