// Overlaps, sweeps and rays against the Bullet scene. Candidates come from the broadphase tree
// through a stack kept between calls, and results gather in buffers kept likewise, so a query
// allocates nothing once the buffers have grown to the largest answer seen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Entries.h"

namespace Engine::Physics {

class BulletScene;

class SceneQueries {
 public:
  explicit SceneQueries(BulletScene& scene);

  bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask);
  int OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask);
  int SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                 float maxDistance, int layerMask);
  int BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
              glm::quat orientation, float maxDistance, int layerMask);

 private:
  struct Found {
    ColliderEntry* Entry;
    RaycastHit Hit;
  };
  // Colliders in the layers of the mask whose bounds meet the box, into _candidates.
  void Gather(const btVector3& min, const btVector3& max, int layerMask);
  // Colliders the probe (shape placed at `pose`) overlaps, into _overlapping.
  void Overlapping(btConvexShape& shape, const btTransform& pose, int layerMask);
  int Sweep(btConvexShape& shape, const btTransform& from, glm::vec3 direction, std::span<RaycastHit> results,
            float maxDistance, int layerMask);

  BulletScene& _scene;
  btSphereShape _sphere{0.5f};
  btBoxShape _box{btVector3(0.5f, 0.5f, 0.5f)};
  btAlignedObjectArray<const btDbvtNode*> _stack;
  std::vector<ColliderEntry*> _candidates;
  std::vector<ColliderEntry*> _overlapping;
  std::vector<Found> _found;
  std::uint32_t _stamp = 0;
};

}  // namespace Engine::Physics
