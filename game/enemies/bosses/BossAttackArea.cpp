// The melee boss's wind-up marker.
#include "game/enemies/bosses/BossAttackArea.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Enemies {

// Shows and hides a marker by switching its game object, slides the marker's mask with a tween,
// and spawns a one-off hit effect. The caller shows the area and starts the slide, then plays the
// hit and hides the area. The mask and the effect are both optional, and without them the matching
// step does nothing.
void BossAttackArea::Awake() { Hide(); }

void BossAttackArea::Show() { GetGameObject()->SetActive(true); }

void BossAttackArea::Hide() { GetGameObject()->SetActive(false); }

void BossAttackArea::StartAnimation(float time) {
  Engine::GameObject* mask = _mask.Get();
  if (mask == nullptr) return;
  Engine::Transform* transform = &mask->GetTransform();
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // A new wind-up restarts the slide rather than racing the one still running.
  tweens.KillByTarget(transform);
  // The reset comes before the tween is built because its getter reads the current y as the
  // starting value. With the default end height and a time of 0.8, y is -1.5 after 0.4 s.
  glm::vec3 start = transform->GetLocalPosition();
  start.y = 0.0f;
  transform->SetLocalPosition(start);
  // The tween's lambdas hold a raw transform pointer, so this handle ties the tween's life to the
  // mask: once the mask is gone the link reads false.
  const Engine::Ref<Engine::GameObject> link = mask;
  tweens
      .To([transform] { return transform->GetLocalPosition().y; },
          [transform](float y) {
            glm::vec3 position = transform->GetLocalPosition();
            position.y = y;
            transform->SetLocalPosition(position);
          },
          _toMove, time)
      .SetEase(Engine::Tween::Ease::Linear)
      .SetTarget(transform)
      .SetLink([link] { return static_cast<bool>(link); });
}

void BossAttackArea::PlayHit() {
  const Engine::Fx::ParticleSystem* effect = _onHit.Get();
  if (effect == nullptr) return;
  // The copy is created under this area's transform to appear in its place, then detached so that
  // hiding the area does not hide the effect too.
  Engine::GameObject& copy = Engine::Instantiate(*effect->GetGameObject(), GetTransform());
  if (auto* particle = copy.GetComponent<Engine::Fx::ParticleSystem>()) particle->DetachAndPlay();
}

void BossAttackArea::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_onHit", _onHit, Engine::Optional);
  visitor.Field("_mask", _mask, Engine::Optional);
  visitor.Field("_toMove", _toMove, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
