// Bullet shapes for collider shapes under a lossy scale, and the world pose helpers that place
// them. Sizes are clamped to a millimetre's tenth so that a zero scale cannot break the solver.
#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Engine::Physics {

struct WorldPose {
  glm::vec3 Position{0.0f};
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 Scale{1.0f};  // lossy
};

// One walk up the parents for position, rotation and lossy scale together.
WorldPose PoseOf(const Transform& transform);

// Null for a shape of kind None.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, glm::vec3 lossyScale);

// Whether two convex shapes overlap (touching counts). Closed forms for spheres and capsules
// against each other and boxes; GJK on the cores against the margins otherwise. No penetration
// depth is worked out, which is what makes it cheap next to Bullet's narrow phase.
bool ShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

// Reshapes a query box in place, keeping Bullet's margin inside the box.
void ResizeBox(btBoxShape& box, glm::vec3 halfExtents);

// Poses closer than this are the same pose: write-back rounding must not read as a teleport.
bool SamePose(glm::vec3 p0, glm::quat r0, glm::vec3 p1, glm::quat r1);

}  // namespace Engine::Physics
