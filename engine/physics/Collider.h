// The collider as behaviours see it, and the contact record that collision callbacks carry.
// A collider is a behaviour so that the frame loop's enable, disable and destroy reach the
// physics world: an enabled collider on an active object in a running scene is in the current
// world; leaving it ends its contacts. The shapes (BoxCollider, SphereCollider,
// CapsuleCollider) derive from it; the base alone has no shape and is never simulated.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

class Rigidbody;
namespace Physics {
class PhysicsWorld;
class BulletScene;
struct ColliderEntry;
}  // namespace Physics

// A collider's shape in its object's space, before the object's scale.
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule };
  Kind Type = Kind::None;
  glm::vec3 Center{0.0f};
  glm::vec3 Size{1.0f};  // box: full edge lengths
  float Radius = 0.5f;   // sphere, capsule
  float Height = 2.0f;   // capsule: end to end, caps included
  int Direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

// Base of every collider shape. Concrete shapes implement Clone (CloneComponent<Shape, Collider>).
class Collider : public Behaviour {
 public:
  Collider() = default;
  // A copy takes the settings, not the original's place in the world.
  Collider(const Collider& other) : Behaviour(other), _isTrigger(other._isTrigger) {}
  Collider& operator=(const Collider& other);
  ~Collider() override;

  Collider* AsCollider() final { return this; }

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    NoteChange();
  }
  // The rigid body that moves this collider: on its object, else on the nearest parent; none
  // for a static collider.
  Rigidbody* GetAttachedRigidbody() const;

  virtual ColliderShape GetShape() const { return {}; }

  void VisitFields(FieldVisitor& visitor) override;

  // The world follows the lifecycle; shapes cannot opt out of it.
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  // Counts the changes of any collider's settings (trigger flag, shape), so that the world can
  // tell that none changed without reading every collider.
  static std::uint64_t SettingsChanges() { return _settingsChanges; }

 protected:
  static void NoteChange() { ++_settingsChanges; }

 private:
  inline static std::uint64_t _settingsChanges = 0;
  friend class Physics::PhysicsWorld;
  friend class Physics::BulletScene;
  bool _isTrigger = false;
  Physics::ColliderEntry* _entry = nullptr;  // set while in the current world
};

// One contact of a collision start, seen from the receiving object: the other collider, its
// object and transform, where and along which normal (pointing from the other towards the
// receiver) the two touched, and the other's velocity relative to the receiver's.
struct Collision {
  // Qualified, because each field's name would otherwise change what its type name means here.
  Engine::Collider* Collider = nullptr;
  Engine::GameObject* GameObject = nullptr;
  Engine::Transform* Transform = nullptr;
  glm::vec3 Point{0.0f};
  glm::vec3 Normal{0.0f};
  glm::vec3 RelativeVelocity{0.0f};
};

}  // namespace Engine
