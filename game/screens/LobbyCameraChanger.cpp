// The lobby's camera change.
#include "game/screens/LobbyCameraChanger.h"

#include "engine/ecs/World.h"
#include "framework/camera/Components.h"

namespace Modules::QX::Screens {

// Requests a camera switch by adding a signal that carries _cameraId to a new entity of the live
// world; without a live world it does nothing.
void LobbyCameraChanger::Do() {
  Engine::Ecs::World* world = LiveWorld();
  if (world == nullptr) return;
  world->GetPool<CameraUtils::SwitchCameraSignal>().Add(world->NewEntity()).CameraId = _cameraId;
}

void LobbyCameraChanger::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_cameraId", _cameraId, Engine::Optional);
}

}  // namespace Modules::QX::Screens
