// A body that goes limp: the rigid bodies and colliders of a unit's ragdoll, held kinematic and
// without contacts while the unit lives, and simulated when it dies. Spawned with its unit, it
// hands itself to the entity (RagdollRef) so the death handling can reach it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::Physics {

class RagdollComponent : public Engine::CloneComponent<RagdollComponent, ViewHub::ViewComponent> {
 public:
  std::vector<Engine::Ref<Engine::Rigidbody>> RagdollRigidbodies;
  std::vector<Engine::Ref<Engine::Collider>> RagdollColliders;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;

  // On: the bodies fall with gravity and their colliders touch; off: they follow their
  // transforms and touch nothing.
  void ToggleRagdoll(bool isEnabled);
  // One instant impulse on every body.
  void AddForce(const glm::vec3& force);

  void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::RagdollComponent, "Modules.Physics.RagdollComponent");
