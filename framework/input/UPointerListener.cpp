// A press on the object to PointerDown on its entity.
#include "framework/input/UPointerListener.h"

#include "engine/ecs/World.h"
#include "framework/input/Components.h"

namespace Modules::UserInput {

void UPointerListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void UPointerListener::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!_entity.Unpack(world, entity)) return;
  // A second press before the end of the frame finds the marker already there.
  world->GetPool<PointerDown>().GetOrAdd(entity);
}

}  // namespace Modules::UserInput
