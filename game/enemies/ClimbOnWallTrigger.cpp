// The wall touch.
#include "game/enemies/ClimbOnWallTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Turns a physics touch into a signal on the enemy's entity: EntityInit keeps a packed reference,
// which OnTriggerEnter resolves after checking the tag.
void ClimbOnWallTrigger::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void ClimbOnWallTrigger::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject* object = other.GetGameObject();
  if (object == nullptr || !object->CompareTag(WallTag)) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // Stops here when the entity is already gone.
  if (!_entity.Unpack(world, entity)) return;
  // Touching two wall colliders in one frame still leaves one signal.
  world->GetPool<WallTouchedSignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies
