// Following along x.
#include "game/flow/FollowObjectXAxis.h"

#include "engine/core/GameObject.h"

namespace Modules::QX::Flow {

// Start records the object's position, and each Update adds the target's current x to the recorded
// x while y and z stay as recorded.
void FollowObjectXAxis::Start() { _start = GetGameObject()->GetTransform().GetPosition(); }

void FollowObjectXAxis::Update() {
  const Engine::Transform* target = _toFollow.Get();
  if (target == nullptr) return;
  // The target's whole x is added, not its movement since the start: a start x of 2 and a target
  // at 5 give 7.
  GetGameObject()->GetTransform().SetPosition({_start.x + target->GetPosition().x, _start.y, _start.z});
}

void FollowObjectXAxis::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_toFollow", _toFollow.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Flow
