// Hands its object's navigation agent to the entity (NavMeshAgentRef) when the object is spawned.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::Physics {

class NavMeshAgentComponent : public Engine::CloneComponent<NavMeshAgentComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Nav::NavMeshAgent> _agent;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::NavMeshAgentComponent, "Modules.Physics.NavMeshAgentComponent");
