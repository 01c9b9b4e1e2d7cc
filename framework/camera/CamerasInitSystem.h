// Makes one VirtualCamera entity per binding, in the bindings' order, when the world starts.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "framework/camera/CameraBindings.h"

namespace Modules::CameraUtils {

class CamerasInitSystem final : public Engine::Ecs::ISystem {
 public:
  explicit CamerasInitSystem(CameraBindings* cameraBindings) : _cameraBindings(cameraBindings) {}

  void Init(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ref<CameraBindings> _cameraBindings;
};

}  // namespace Modules::CameraUtils
