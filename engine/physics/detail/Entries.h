// What the world keeps per collider and per rigid body: the Bullet objects, the state they were
// last built from (so that a change shows), and the links between colliders and their body.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace Engine {
class Rigidbody;
}

namespace Engine::Physics {

struct BodyEntry;

// An object id as one number, ordered by slot then generation: the order of delivery and of
// query results.
inline std::uint64_t KeyOf(ObjectId id) { return (std::uint64_t{id.Index} << 32) | id.Gen; }

// The fields each step reads come first, so that a crowd's poll fetches few cache lines: a crowd
// standing still has only its transforms' change stamps read, through Pose and PolledAt.
struct ColliderEntry {
  const Transform* Pose = nullptr;  // the collider's object's
  std::uint64_t PolledAt = 0;       // the transforms' change clock when the pose was last read
  Collider* Owner = nullptr;
  std::uint64_t Key = 0;
  std::size_t Index = 0;       // in the scene's list
  BodyEntry* Body = nullptr;   // the attached rigid body
  btCollisionObject* Object = nullptr;  // the one of StaticObject and RigidObject in the world, or null
  bool IsDriver = false;       // its Bullet object is Body's rigid body
  bool Dirty = false;          // listed to be bound and built again before the next step
  bool Trigger = false;
  int Layer = 0;
  // The layer matrix's row for Layer as last built (a change of the matrix rebuilds every entry):
  // the broadphase asks about every pair of overlapping boxes, so this is read, not looked up.
  std::uint32_t CollidesWith = 0;
  ColliderShape Shape;         // as last built
  glm::vec3 Scale{1.0f};       // lossy scale as last built
  // The collider's world pose as Bullet has it, and as the transform says now.
  glm::vec3 Position{0.0f};
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 NowPosition{0.0f};
  glm::quat NowRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The scene's scan number when Bullet's object was last placed or built: a pair of colliders
  // neither of which moved since a scan keeps the overlap that scan found.
  std::uint64_t MovedAt = 0;
  std::uint32_t QueryStamp = 0;  // marks colliders a sweep already found at its start

  std::unique_ptr<btConvexShape> Shape3d;
  ColliderShape Shape3dSource;  // what Shape3d was made from, kept when the entry is reused
  glm::vec3 Shape3dScale{1.0f};
  std::unique_ptr<btCollisionObject> StaticObject;
  std::unique_ptr<btRigidBody> RigidObject;
};

struct BodyEntry {
  Rigidbody* Owner = nullptr;
  std::uint64_t Key = 0;
  std::size_t Index = 0;  // in the scene's list
  std::vector<ColliderEntry*> Colliders;
  ColliderEntry* Driver = nullptr;
  bool Dirty = false;  // listed: its colliders changed, choose the driver again
  bool Kinematic = false;
  float Mass = 1.0f;
  bool UseGravity = true;
  int Depth = 0;  // parents above the body's object: parents write back before children
  // The driver collider's pose in the body object's frame (rotation, unscaled offset).
  glm::vec3 OffsetPosition{0.0f};
  glm::quat OffsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 Velocity{0.0f};  // during the last step, for the relative velocity of contacts
  // A kinematic driver that stood still through the last two steps has the velocities Bullet
  // worked out at the last of them, and would get the very same ones again.
  std::uint64_t KinematicSavedAt = 0;  // scan number of the last velocity update Bullet made
  btScalar KinematicSavedStep = 0;
  bool KinematicAtRest = false;
};

inline bool IsSimulated(const ColliderEntry& entry) {
  return entry.Body != nullptr && !entry.Body->Kinematic;
}

}  // namespace Engine::Physics
