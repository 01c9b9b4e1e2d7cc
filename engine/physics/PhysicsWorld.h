// The physics world on Bullet. One world at a time is current (Physics::World()); colliders
// join it when they are enabled on an active object of a running scene and leave it when they
// are disabled, deactivated or destroyed. Constructed with a Runtime, it steps in the frame's
// fixed step (FramePhase::Physics) and delivers contacts right after (FramePhase::Contacts).
//
// Each step: static and kinematic colliders take their pose from their transforms (world pose
// with the lossy scale); simulated bodies step, then write their pose back to their transforms.
//
// Contact rules (those of the classic engine):
//  - colliders of one rigid body never touch each other; layers the matrix ignores never touch;
//  - a trigger touches any collider, provided at least one of the two has a rigid body
//    (kinematic counts): a static trigger sees kinematic enemies, two static colliders see
//    nothing;
//  - two solid colliders collide when at least one belongs to a simulated body.
// Delivery: OnTriggerEnter/OnTriggerExit and OnCollisionEnter go to every behaviour of both
// colliders' objects (and of their rigid bodies' objects, when those differ), enabled or not,
// while the object is active in a running scene. Within a step: exits, then enters, then
// collision starts, each in order of the two colliders' object ids. A collider that leaves
// the world ends its trigger contacts with exits in the next contact phase; one that is
// destroyed gets them delivered at its destruction instead, while it can still be read. Those
// exits reach the leaving collider's own object even when it was switched off (its behaviours
// must learn that nothing stands in it any more); every other callback needs an active object.
//
// Queries see the world as the last step left it, plus colliders enabled since; they hit
// triggers, filter by layer mask, write into the caller's buffer and return the count written.
// Results come nearest first (overlaps: by collider id), so a short buffer keeps the nearest.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Engine::Physics {

class BulletScene;
class ContactTracker;
class SceneQueries;

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

class PhysicsWorld {
 public:
  // Hooks into `runtime` when given; without one, call Simulate and DeliverContacts yourself.
  // Colliders already enabled join at once. Only one world may exist at a time.
  explicit PhysicsWorld(Runtime* runtime = Runtime::Current());
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 GetGravity() const;
  void SetGravity(glm::vec3 gravity);  // default (0, -9.81, 0)

  // One physics step of `deltaTime` seconds, and the contacts it starts and ends.
  void Simulate(float deltaTime);
  // Calls the behaviours for the contacts found by the last Simulate (and ended since).
  void DeliverContacts();

  bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
               int layerMask = DefaultRaycastLayers);
  int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                            int layerMask = AllLayers);
  int SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  int BoxCastNonAlloc(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                      std::span<RaycastHit> results, glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);

  std::size_t ColliderCount() const;  // colliders in the world now

 private:
  friend class Engine::Collider;
  friend class Engine::Rigidbody;
  void AdoptEnabledColliders();
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Destroying(Collider& collider);
  void NoteRigidbody(Rigidbody& body);
  void ForgetRigidbody(Rigidbody& body);

  std::unique_ptr<BulletScene> _scene;
  std::unique_ptr<ContactTracker> _contacts;
  std::unique_ptr<SceneQueries> _queries;
  Runtime* _runtime = nullptr;
  HookId _stepHook;
  HookId _contactsHook;
};

}  // namespace Engine::Physics
