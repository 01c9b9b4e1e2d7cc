// A rigid body: makes the colliders on its object and below it move as one body. Simulated
// bodies fall with gravity, take forces and impulses, and write their pose back to the
// transform after each physics step; kinematic ones follow their transform and push simulated
// bodies without being pushed. Switching between the two at run time is how ragdolls go limp.
//
// Velocity is kept here between steps: impulses and velocity changes apply at once, forces are
// summed and act during the next step only. Kinematic bodies ignore forces, as in the classic
// engine. The body is simulated through its first enabled solid collider (one on its own object
// before those of children); its other colliders follow the transform.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace Physics {
class PhysicsWorld;
class BulletScene;
struct BodyEntry;
}  // namespace Physics

enum class ForceMode {
  Force,           // newtons over the next step, scaled by mass
  Impulse,         // newton-seconds at once, scaled by mass
  VelocityChange,  // metres per second at once, whatever the mass
};

class Rigidbody : public CloneComponent<Rigidbody, Component> {
 public:
  Rigidbody();
  // A copy takes the settings and the velocity, not the original's place in the world.
  Rigidbody(const Rigidbody& other);
  Rigidbody& operator=(const Rigidbody& other);
  ~Rigidbody() override;

  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic);
  bool GetUseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ++_settingsChanges;
  }
  float GetMass() const { return _mass; }
  void SetMass(float mass);  // clamped to a tiny positive mass

  glm::vec3 GetVelocity() const { return _velocity; }
  void SetVelocity(glm::vec3 velocity) { _velocity = velocity; }
  glm::vec3 GetAngularVelocity() const { return _angularVelocity; }  // radians per second
  void SetAngularVelocity(glm::vec3 velocity) { _angularVelocity = velocity; }

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

  void VisitFields(FieldVisitor& visitor) override;

  // Counts the changes of any body's kinematic flag, mass or gravity, so that the world can tell
  // that none changed without reading every body.
  static std::uint64_t SettingsChanges() { return _settingsChanges; }

 private:
  inline static std::uint64_t _settingsChanges = 0;
  friend class Physics::PhysicsWorld;
  friend class Physics::BulletScene;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _mass = 1.0f;
  glm::vec3 _velocity{0.0f};
  glm::vec3 _angularVelocity{0.0f};
  glm::vec3 _pendingForce{0.0f};  // summed until the next step
  Physics::BodyEntry* _body = nullptr;  // set while the current world simulates it
};

}  // namespace Engine

LF_TYPE_NAME(Engine::Rigidbody, "Engine.Rigidbody");
