// The ragdoll's switch and push.
#include "framework/physics/RagdollComponent.h"

#include "engine/ecs/World.h"
#include "framework/physics/Components.h"

namespace Modules::Physics {

// Publishes itself on the entity, then switches or pushes its listed parts on request. The lists
// hold weak references, so each loop resolves its entries and skips those already gone.
void RagdollComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<RagdollRef>().GetOrAdd(entity).Ref = this;
}

void RagdollComponent::ToggleRagdoll(bool isEnabled) {
  for (const Engine::Ref<Engine::Rigidbody>& ref : RagdollRigidbodies) {
    if (Engine::Rigidbody* body = ref.Get()) {
      // Kinematic and gravity are set as opposites, so a body is either simulated or held, not a
      // mix.
      body->SetKinematic(!isEnabled);
      body->SetUseGravity(isEnabled);
    }
  }
  for (const Engine::Ref<Engine::Collider>& ref : RagdollColliders) {
    if (Engine::Collider* collider = ref.Get()) collider->SetEnabled(isEnabled);
  }
}

void RagdollComponent::AddForce(const glm::vec3& force) {
  for (const Engine::Ref<Engine::Rigidbody>& ref : RagdollRigidbodies) {
    // Each body gets the whole force, not a share. Kinematic bodies do not answer to forces, so
    // ToggleRagdoll(true) belongs before the push.
    if (Engine::Rigidbody* body = ref.Get()) body->AddForce(force, Engine::ForceMode::Impulse);
  }
}

void RagdollComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("RagdollRigidbodies", RagdollRigidbodies, Engine::Optional);
  visitor.Field("RagdollColliders", RagdollColliders, Engine::Optional);
}

}  // namespace Modules::Physics
