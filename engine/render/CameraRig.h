// What the renderer looks through: the pose of the live virtual camera, blended for a moment
// from the previous one when the live camera changes, or a fixed overview when none is live.
// Pure state and maths, so the blend is the same with or without a window.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace Engine::Render {

class VirtualCamera;

struct CameraPose {
  glm::vec3 Position{0.0f};
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float FieldOfView = 60.0f;  // vertical, degrees
};

inline constexpr float NearClip = 0.3f;
inline constexpr float FarClip = 1000.0f;

// Where a camera stands and looks (VirtualCamera.h says how).
CameraPose PoseOf(const VirtualCamera& camera);
// Above and behind the origin, looking down at it: something to see before any camera is live.
CameraPose FallbackPose();

// Left-handed: the camera looks along +Z of its pose.
glm::mat4 ViewMatrix(const CameraPose& pose);
glm::mat4 ProjectionMatrix(const CameraPose& pose, float aspect);

class CameraRig {
 public:
  // Real seconds, so that a switch while the game is paused still completes.
  static constexpr float BlendSeconds = 1.0f;

  // Moves on by `unscaledDelta` and returns the pose to draw this frame. A change from one live
  // camera to another eases from the pose last drawn to the new camera (which may itself move
  // meanwhile); the first camera, and any change to or from no camera, cuts.
  const CameraPose& Update(float unscaledDelta);
  const CameraPose& GetPose() const { return _pose; }
  bool IsBlending() const { return _blendElapsed < BlendSeconds; }
  void Reset() { *this = CameraRig{}; }

 private:
  bool _started = false;
  ObjectId _live;
  CameraPose _from;
  CameraPose _pose;
  float _blendElapsed = BlendSeconds;
};

}  // namespace Engine::Render
