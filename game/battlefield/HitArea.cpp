// The landing marker's growth.
#include "game/battlefield/HitArea.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Enemies {

// Grows the marker's fill linearly from zero to _toScale: with _toScale 2 and a time of 4 seconds,
// the scale is 1 after 2 seconds.
void HitArea::StartAnimation(float time) {
  Engine::GameObject* fill = _fill.Get();
  if (fill == nullptr) return;
  Engine::Transform* transform = &fill->GetTransform();
  transform->SetLocalScale(glm::vec3(0.0f));
  // The tween's lambdas hold a plain transform pointer, so the link ties the tween to the fill's
  // object and ends it when that object is gone.
  const Engine::Ref<Engine::GameObject> link = fill;
  Engine::Tween::Default()
      .To([transform] { return transform->GetLocalScale(); },
          [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, glm::vec3(_toScale), time)
      .SetEase(Engine::Tween::Ease::Linear)
      .SetTarget(transform)
      .SetLink([link] { return static_cast<bool>(link); });
}

void HitArea::VisitFields(Engine::FieldVisitor& v) {
  CloneComponent::VisitFields(v);
  v.Field("_fill", _fill, Engine::Optional);
  v.Field("_toScale", _toScale, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
