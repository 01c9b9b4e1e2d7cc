// Hands its object's rigid body to the entity (RigidbodyComponent) when the object is spawned.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::Physics {

class RigidbodyRef : public Engine::CloneComponent<RigidbodyRef, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  void SetRigidbody(Engine::Rigidbody* rb) { _rb = rb; }

 private:
  Engine::Ref<Engine::Rigidbody> _rb;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::RigidbodyRef, "Modules.Physics.RigidbodyRef");
