// The pulse.
#include "game/screens/PulseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::PlayerHeroes {

void PulseAnimation::Play() {
  if (_playing) return;
  _playing = true;
  Engine::Transform& transform = GetGameObject()->GetTransform();
  transform.SetLocalScale(glm::vec3(1.0f));
  const Engine::Ref<PulseAnimation> self = this;
  Engine::Tween::Default()
      .To([self] { return self->GetGameObject()->GetTransform().GetLocalScale(); },
          [self](glm::vec3 scale) { self->GetGameObject()->GetTransform().SetLocalScale(scale); }, glm::vec3(_scale),
          _duration)
      .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
      .SetUpdate(true)
      .SetTarget(this)
      .SetLink([self] { return static_cast<bool>(self); });
}

void PulseAnimation::Stop() {
  Engine::Tween::Default().KillByTarget(this);
  _playing = false;
  GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void PulseAnimation::OnDestroy() { Engine::Tween::Default().KillByTarget(this); }

void PulseAnimation::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_scale", _scale, Engine::Optional);
  visitor.Field("_duration", _duration, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
