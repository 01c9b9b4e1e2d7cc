// The follow object's spawn.
#include "game/flow/CameraFollowTemplate.h"

#include "engine/ecs/World.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Flow {

// Lets the base element spawn first, then adds the tag by which, together with an OrvaneView,
// CameraInit finds follow objects.
void CameraFollowTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<CameraFollowTag>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Flow
