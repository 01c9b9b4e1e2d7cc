// The navigation agent's hand-over.
#include "framework/physics/NavMeshAgentComponent.h"

#include "engine/ecs/World.h"
#include "framework/physics/Components.h"

namespace Modules::Physics {

// Copies the agent reference from the component's fields onto the entity at spawn, replacing one
// already there. The field is optional, so the entity may carry a NavMeshAgentRef that holds null.
void NavMeshAgentComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                       bool /*parentOnScene*/) {
  world.GetPool<NavMeshAgentRef>().GetOrAdd(entity).Ref = _agent;
}

void NavMeshAgentComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_agent", _agent, Engine::Optional);
}

}  // namespace Modules::Physics
