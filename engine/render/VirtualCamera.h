// Virtual cameras: each describes a way to look at the scene (what to follow, what to look at,
// the field of view); the one that is live decides what the renderer shows, and the renderer
// blends to it when that changes. Headless they are state only.
//
// Where a camera stands: at its Follow target plus FollowOffset (in world axes) when it follows
// something, else where its own object is. Where it looks: at its LookAt target when it has one,
// else along its own object's forward axis.
//
// The live camera is the enabled one (enabled and on an active object of a running scene) with
// the highest priority; among equals, the one enabled last. CameraBrain answers which one it is.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"

namespace Engine::Render {

class VirtualCamera : public CloneComponent<VirtualCamera, Behaviour> {
 public:
  static constexpr float DefaultFieldOfView = 60.0f;

  int GetPriority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  // Null when unset or when the target's object is gone.
  Transform* GetFollow() const { return _follow.Get(); }
  void SetFollow(const Transform* target) { _follow = target; }
  Transform* GetLookAt() const { return _lookAt.Get(); }
  void SetLookAt(const Transform* target) { _lookAt = target; }
  glm::vec3 GetFollowOffset() const { return _followOffset; }
  void SetFollowOffset(glm::vec3 offset) { _followOffset = offset; }
  // Vertical, in degrees.
  float GetFieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  int _priority = 10;
  TransformRef _follow;
  TransformRef _lookAt;
  float _fieldOfView = DefaultFieldOfView;
  glm::vec3 _followOffset{0.0f};
};

class CameraBrain {
 public:
  // Null when no camera is enabled.
  static VirtualCamera* LiveCamera();

 private:
  friend class VirtualCamera;
  static void Add(const VirtualCamera& camera);
  static void Remove(const VirtualCamera& camera);
  // The enabled cameras, in the order they were last enabled.
  static std::vector<ObjectId>& Enabled();
};

}  // namespace Engine::Render

LF_TYPE_NAME(Engine::Render::VirtualCamera, "Engine.VirtualCamera");
