// Camera poses and the blend between live cameras.
#include "engine/render/CameraRig.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"

namespace Engine::Render {

namespace {

// Closer than this, a look-at target gives no direction worth turning to.
constexpr float MinimumLookDistance = 1e-3f;

CameraPose Mix(const CameraPose& from, const CameraPose& to, float weight) {
  return CameraPose{glm::mix(from.Position, to.Position, weight), glm::slerp(from.Rotation, to.Rotation, weight),
                    glm::mix(from.FieldOfView, to.FieldOfView, weight)};
}

}  // namespace

// The order matters: a follow target replaces the camera's own position first, so the look-at
// direction is measured from where the camera ends up. The follow offset is added in world axes,
// not turned with the target. A look-at target that is too close leaves the camera's own rotation.
CameraPose PoseOf(const VirtualCamera& camera) {
  CameraPose pose;
  pose.FieldOfView = camera.GetFieldOfView();
  const Transform* own = camera.GetTransform();
  if (own != nullptr) {
    pose.Position = own->GetPosition();
    pose.Rotation = own->GetRotation();
  }
  if (const Transform* follow = camera.GetFollow()) pose.Position = follow->GetPosition() + camera.GetFollowOffset();
  if (const Transform* lookAt = camera.GetLookAt()) {
    const glm::vec3 direction = lookAt->GetPosition() - pose.Position;
    if (glm::length(direction) > MinimumLookDistance) pose.Rotation = Math::LookRotation(direction);
  }
  return pose;
}

CameraPose FallbackPose() {
  CameraPose pose;
  pose.Position = {0.0f, 12.0f, -18.0f};
  // The direction from the position to the origin is the negated position, here (0, -12, 18).
  pose.Rotation = Math::LookRotation(-pose.Position);
  return pose;
}

glm::mat4 ViewMatrix(const CameraPose& pose) {
  // The inner product places the camera in the world, rotating before translating; its inverse
  // takes world points into camera space.
  return glm::inverse(glm::translate(glm::mat4{1.0f}, pose.Position) * glm::mat4_cast(pose.Rotation));
}

glm::mat4 ProjectionMatrix(const CameraPose& pose, float aspect) {
  return glm::perspectiveLH_NO(glm::radians(pose.FieldOfView), aspect, NearClip, FarClip);
}

const CameraPose& CameraRig::Update(float unscaledDelta) {
  const VirtualCamera* live = CameraBrain::LiveCamera();
  const ObjectId id = live != nullptr ? live->GetId() : ObjectId{};
  const CameraPose target = live != nullptr ? PoseOf(*live) : FallbackPose();
  if (!_started || !(id == _live)) {
    const bool blend = _started && live != nullptr && _live.Index != 0;
    // _pose still holds last frame's result, so a switch during a blend starts from the mixed pose
    // without a jump.
    _from = _pose;
    // Starting at the full BlendSeconds makes t 1 below, which is the cut.
    _blendElapsed = blend ? 0.0f : BlendSeconds;
    _live = id;
    _started = true;
  }
  _blendElapsed = std::min(BlendSeconds, _blendElapsed + std::max(unscaledDelta, 0.0f));
  const float t = _blendElapsed / BlendSeconds;
  // The smoothstep weight starts and ends with zero slope: t = 0.25 gives 0.0625 * 2.5 = 0.156.
  // The target is recomputed each frame, so a moving camera is tracked during the blend.
  _pose = t >= 1.0f ? target : Mix(_from, target, t * t * (3.0f - 2.0f * t));
  return _pose;
}

}  // namespace Engine::Render
