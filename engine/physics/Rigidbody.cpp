// Rigidbody: settings, forces, and telling the world that a body came or went.
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace Engine {
namespace {

// The classic engine's floor for a mass; below it the solver divides by nearly nothing.
constexpr float MinimumMass = 1e-7f;

}  // namespace

// Colliders may already be enabled below the new body: the world rebinds them at its next step.
Rigidbody::Rigidbody() {
  if (Physics::PhysicsWorld* world = Physics::World()) world->NoteRigidbody(*this);
}

Rigidbody::Rigidbody(const Rigidbody& other)
    : CloneComponent<Rigidbody, Component>(other),
      _isKinematic(other._isKinematic),
      _useGravity(other._useGravity),
      _mass(other._mass),
      _velocity(other._velocity),
      _angularVelocity(other._angularVelocity) {
  if (Physics::PhysicsWorld* world = Physics::World()) world->NoteRigidbody(*this);
}

Rigidbody& Rigidbody::operator=(const Rigidbody& other) {
  CloneComponent<Rigidbody, Component>::operator=(other);
  _isKinematic = other._isKinematic;
  _useGravity = other._useGravity;
  _mass = other._mass;
  _velocity = other._velocity;
  _angularVelocity = other._angularVelocity;
  ++_settingsChanges;
  return *this;
}

Rigidbody::~Rigidbody() {
  if (Physics::PhysicsWorld* world = Physics::World()) world->ForgetRigidbody(*this);
}

void Rigidbody::SetKinematic(bool isKinematic) {
  _isKinematic = isKinematic;
  if (isKinematic) _pendingForce = glm::vec3(0.0f);
  ++_settingsChanges;
}

void Rigidbody::SetMass(float mass) {
  _mass = std::max(mass, MinimumMass);
  ++_settingsChanges;
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _pendingForce += force;
      break;
    case ForceMode::Impulse:
      _velocity += force / _mass;
      break;
    case ForceMode::VelocityChange:
      _velocity += force;
      break;
  }
}

void Rigidbody::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  visitor.Field("mass", _mass, Optional);
  visitor.Field("useGravity", _useGravity, Optional);
  visitor.Field("isKinematic", _isKinematic, Optional);
  _mass = std::max(_mass, MinimumMass);
  ++_settingsChanges;
}

}  // namespace Engine
