// The rigid body's hand-over.
#include "framework/physics/RigidbodyRef.h"

#include "engine/ecs/World.h"
#include "framework/physics/Components.h"

namespace Modules::Physics {

// Copies the body reference, read from the fields or given through SetRigidbody, onto the entity
// at spawn. A later SetRigidbody reaches the entity only when EntityInit runs again.
void RigidbodyRef::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<RigidbodyComponent>().GetOrAdd(entity).Rigidbody = _rb;
}

void RigidbodyRef::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_rb", _rb, Engine::Optional);
}

}  // namespace Modules::Physics
