// The endless turn.
#include "game/flow/RotationAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Flow {

// Both hooks lead to RunAnimation when auto-run is set, and that puts one endless tween in place
// of whatever the handle held. The tween works through its getter and setter; with a rotation of
// (0, 90, 0) and a time of 2 it adds 90 degrees every two seconds.
void RotationAnimation::Start() {
  if (_autoRun) RunAnimation();
}

void RotationAnimation::OnLoad() {
  if (_autoRun) RunAnimation();
}

void RotationAnimation::RunAnimation() {
  // Kill comes first so that a restart does not leave two tweens writing the same transform.
  _tween.Kill(/*complete=*/true);
  Engine::Transform* transform = &GetGameObject()->GetTransform();
  // The link tests this Ref, since the raw transform pointer cannot tell whether its object still
  // exists.
  const Engine::Ref<Engine::GameObject> owner = GetGameObject();
  // Euler angles rather than a rotation: a whole turn (360) must still turn the object.
  _tween = Engine::Tween::Default()
               .To([transform] { return transform->GetEulerAngles(); },
                   [transform](glm::vec3 euler) { transform->SetEulerAngles(euler); }, _rotation, _time)
               .SetRelative()
               .SetEase(Engine::Tween::Ease::Linear)
               .SetLoops(-1, Engine::Tween::LoopType::Incremental)
               .SetTarget(transform)
               .SetLink([owner] { return static_cast<bool>(owner); });
}

void RotationAnimation::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_autoRun", _autoRun, Engine::Optional);
  visitor.Field("_rotation", _rotation, Engine::Optional);
  visitor.Field("_time", _time, Engine::Optional);
}

}  // namespace Modules::QX::Flow
