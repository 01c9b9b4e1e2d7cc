// The pulse.
#include "game/screens/PulseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::PlayerHeroes {

// Swings the object's scale between 1 and _pulse in an endless tween. The tween's target is the
// component itself, which is how a restart, StopAnimation and OnDestroy find and end it.
void PulseAnimation::RunAnimation() {
  Engine::Tween::Default().KillByTarget(this, true);
  _playing = true;
  Engine::Transform& transform = GetGameObject()->GetTransform();
  // The tween reads its start from the current scale, so a restart in mid-pulse would otherwise
  // swing from a wrong rest size.
  transform.SetLocalScale(glm::vec3(1.0f));
  const Engine::Ref<PulseAnimation> self = this;
  // One loop is one way, so at 0.45 seconds a full beat up and back takes 0.9.
  Engine::Tween::Default()
      .To([self] { return self->GetGameObject()->GetTransform().GetLocalScale(); },
          [self](glm::vec3 scale) { self->GetGameObject()->GetTransform().SetLocalScale(scale); }, _pulse, _time)
      .SetEase(Engine::Tween::Ease::Linear)
      .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
      .SetUpdate(true)
      .SetTarget(this)
      .SetLink([self] { return static_cast<bool>(self); });
}

void PulseAnimation::StopAnimation() {
  Engine::Tween::Default().KillByTarget(this, true);
  _playing = false;
  // Comes after the kill, so no running tween can overwrite the rest scale.
  GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void PulseAnimation::OnDestroy() { Engine::Tween::Default().KillByTarget(this); }

void PulseAnimation::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_pulse", _pulse, Engine::Optional);
  visitor.Field("_time", _time, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
