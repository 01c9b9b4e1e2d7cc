// Transform tweens shared by the battlefield items' falls (ladders pushed off, barrels dropped).
// Each tween is linked to its object, so it dies quietly with the object, and targets the
// transform, so that killing by target finds it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Enemies::BattlefieldTweens {

// To local Euler angles along the shortest arc.
inline Engine::Tween::TweenHandle LocalRotateTo(Engine::Transform& transform, glm::vec3 euler, float seconds) {
  Engine::Transform* t = &transform;
  const Engine::Ref<Engine::GameObject> owner = &transform.GetGameObject();
  return Engine::Tween::Default()
      .To([t] { return t->GetLocalRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); },
          Engine::Math::Euler(euler), seconds)
      .SetTarget(t)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

inline Engine::Tween::TweenHandle MoveTo(Engine::Transform& transform, glm::vec3 world, float seconds) {
  Engine::Transform* t = &transform;
  const Engine::Ref<Engine::GameObject> owner = &transform.GetGameObject();
  return Engine::Tween::Default()
      .To([t] { return t->GetPosition(); }, [t](glm::vec3 p) { t->SetPosition(p); }, world, seconds)
      .SetTarget(t)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

// By `delta` in the parent's space (a local move, relative).
inline Engine::Tween::TweenHandle LocalMoveBy(Engine::Transform& transform, glm::vec3 delta, float seconds) {
  Engine::Transform* t = &transform;
  const Engine::Ref<Engine::GameObject> owner = &transform.GetGameObject();
  return Engine::Tween::Default()
      .To([t] { return t->GetLocalPosition(); }, [t](glm::vec3 p) { t->SetLocalPosition(p); }, delta, seconds)
      .SetRelative()
      .SetTarget(t)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

inline Engine::Tween::TweenHandle ScaleTo(Engine::Transform& transform, glm::vec3 scale, float seconds) {
  Engine::Transform* t = &transform;
  const Engine::Ref<Engine::GameObject> owner = &transform.GetGameObject();
  return Engine::Tween::Default()
      .To([t] { return t->GetLocalScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, scale, seconds)
      .SetTarget(t)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

}  // namespace Modules::QX::Enemies::BattlefieldTweens
