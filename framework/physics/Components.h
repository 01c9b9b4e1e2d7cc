// One-frame contact components made by the physics listeners. Contacts arrive from the physics
// step between runs of the groups, so each is seen by the whole next run and removed at the end
// of that frame. Only the last contact of a frame survives on an entity.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/Collider.h"
#include "framework/physics/RendererRef.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Engine {
class Rigidbody;
}

namespace Modules::Physics {
class RagdollComponent;
}

namespace Modules::Physics {

struct Triggered {
  // The other collider of the contact.
  Engine::Ref<Engine::Collider> Collider;
  // The entity of the other collider's object (or of its nearest linked parent), or null.
  Engine::Ecs::Entity Other = Engine::Ecs::NullEntity;
};

// The engine's contact record as kept past its callback: the objects by weak reference, so a
// reader in the next run finds them gone rather than dangling.
struct ContactRecord {
  Engine::Ref<Engine::Collider> Collider;
  Engine::Ref<Engine::GameObject> GameObject;
  glm::vec3 Point{0.0f};
  glm::vec3 Normal{0.0f};
  glm::vec3 RelativeVelocity{0.0f};

  ContactRecord() = default;
  explicit ContactRecord(const Engine::Collision& collision)
      : Collider(collision.Collider),
        GameObject(collision.GameObject != nullptr  ? collision.GameObject
                   : collision.Transform != nullptr ? &collision.Transform->GetGameObject()
                                                    : nullptr),
        Point(collision.Point),
        Normal(collision.Normal),
        RelativeVelocity(collision.RelativeVelocity) {}
  // The other object's transform, or null once it is gone.
  Engine::Transform* Transform() const {
    Engine::GameObject* object = GameObject.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
  }
};

struct Collidied {
  ContactRecord Collision;
  Engine::Ecs::Entity Other = Engine::Ecs::NullEntity;
};

// The rigid body of the entity's object, put there by its RigidbodyRef.
struct RigidbodyComponent {
  Engine::Ref<Engine::Rigidbody> Rigidbody;
};

// The navigation agent of the entity's object, put there by its NavMeshAgentComponent.
struct NavMeshAgentRef {
  Engine::Ref<Engine::Nav::NavMeshAgent> Ref;
};

// The ragdoll of the entity's object, put there by its RagdollComponent.
struct RagdollRef {
  Engine::Ref<RagdollComponent> Ref;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::Triggered, "Modules.Physics.Triggered");
LF_TYPE_NAME(Modules::Physics::Collidied, "Modules.Physics.Collidied");
LF_TYPE_NAME(Modules::Physics::RigidbodyComponent, "Modules.Physics.RigidbodyComponent");
LF_TYPE_NAME(Modules::Physics::NavMeshAgentRef, "Modules.Physics.NavMeshAgentRef");
LF_TYPE_NAME(Modules::Physics::RagdollRef, "Modules.Physics.RagdollRef");
