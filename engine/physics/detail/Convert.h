// Conversions between the engine's glm values and Bullet's. Both are left as they are: Bullet
// has no handedness of its own, so positions and rotations pass through unchanged.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Physics {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(glm::vec3 position, glm::quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace Engine::Physics
