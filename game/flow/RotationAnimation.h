// Turns its object endlessly: by `_rotation` (Euler degrees, relative to where it stands) every
// `_time` seconds, at an even pace, each turn going on from where the last one ended. With
// `_autoRun` it starts by itself, and starts again from its current angle whenever the level
// restarts in place.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/tween/Handles.h"
#include "game/flow/UpdateOnLoad.h"

namespace Modules::QX::Flow {

class RotationAnimation final : public Engine::CloneComponent<RotationAnimation, UpdateOnLoad> {
 public:
  RotationAnimation() = default;
  // A copy turns on its own: it does not share the original's running tween.
  RotationAnimation(const RotationAnimation& other)
      : CloneComponent(other), _autoRun(other._autoRun), _rotation(other._rotation), _time(other._time) {}
  RotationAnimation& operator=(const RotationAnimation&) = delete;

  void Start() override;
  void OnLoad() override;
  // Kills the running turn (completing it) and starts a new one from the current angle.
  void RunAnimation();

  bool IsRunning() const { return _tween.IsActive(); }
  void SetAutoRun(bool autoRun) { _autoRun = autoRun; }
  void SetRotation(glm::vec3 rotation, float seconds) {
    _rotation = rotation;
    _time = seconds;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  bool _autoRun = false;
  glm::vec3 _rotation{0.0f};
  float _time = 1.0f;
  Engine::Tween::TweenHandle _tween;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::RotationAnimation, "Modules.QX.Flow.RotationAnimation");
