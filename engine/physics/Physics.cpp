// The free query functions: the current world's queries, or nothing without one.
#include "engine/physics/Physics.h"

namespace Engine::Physics {

// Forwards each query to the world that exists at the moment of the call, looked up afresh every
// time, so no pointer is kept here that could outlive a world. Without a world, Raycast returns
// false and the others return 0, leaving the caller's hit or buffer untouched.
bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  PhysicsWorld* world = World();
  return world != nullptr && world->Raycast(origin, direction, hit, maxDistance, layerMask);
}

int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask) {
  PhysicsWorld* world = World();
  return world != nullptr ? world->OverlapSphereNonAlloc(center, radius, results, layerMask) : 0;
}

int SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                       float maxDistance, int layerMask) {
  PhysicsWorld* world = World();
  // Zero means either no world or no hit, so read only as many results as the count says.
  return world != nullptr ? world->SphereCastNonAlloc(origin, radius, direction, results, maxDistance, layerMask) : 0;
}

int BoxCastNonAlloc(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                    glm::quat orientation, float maxDistance, int layerMask) {
  PhysicsWorld* world = World();
  return world != nullptr
             ? world->BoxCastNonAlloc(center, halfExtents, direction, results, orientation, maxDistance, layerMask)
             : 0;
}

}  // namespace Engine::Physics
