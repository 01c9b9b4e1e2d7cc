// Collider: joining and leaving the current world with the behaviour lifecycle.
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider& Collider::operator=(const Collider& other) {
  Behaviour::operator=(other);
  _isTrigger = other._isTrigger;
  NoteChange();
  return *this;
}

Collider::~Collider() {
  // Freed without callbacks (a scene torn down wholesale): leave without exits.
  if (_entry != nullptr) Physics::World()->Remove(*this);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
  const GameObject* object = GetGameObject();
  return object != nullptr ? object->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::VisitFields(FieldVisitor& visitor) {
  Behaviour::VisitFields(visitor);
  visitor.Field("isTrigger", _isTrigger, Optional);
  NoteChange();
}

void Collider::OnEnable() {
  if (Physics::PhysicsWorld* world = Physics::World()) world->Add(*this);
}

void Collider::OnDisable() {
  if (_entry != nullptr) Physics::World()->Remove(*this);
}

void Collider::OnDestroy() {
  if (Physics::PhysicsWorld* world = Physics::World()) world->Destroying(*this);
}

}  // namespace Engine
