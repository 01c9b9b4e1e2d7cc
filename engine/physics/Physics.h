// What game code calls: the current world and its queries, as free functions. Without a world
// every query finds nothing.
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

// The world that exists now, or null.
PhysicsWorld* World();

bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers);
int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask = AllLayers);
int SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                       float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
int BoxCastNonAlloc(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                    glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), float maxDistance = Infinity,
                    int layerMask = DefaultRaycastLayers);

}  // namespace Engine::Physics
