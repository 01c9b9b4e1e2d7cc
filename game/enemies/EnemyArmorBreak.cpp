// The armour pieces' thresholds and their fall.
#include "game/enemies/EnemyArmorBreak.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Scheduler.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Enemies {

namespace {

// Drops armour pieces as the share of health falls and throws a bearer's shield when a climb
// starts. Both paths share the break flags, which keep a threshold from acting twice, and both end
// in LoseHold, which hands a piece to physics and later shrinks and destroys it. The enemy type
// decides which piece goes at which threshold.
constexpr float LooseImpulse = 0.2f;
constexpr float ShrinkTo = 0.05f;
constexpr float ShrinkSeconds = 0.5f;

}  // namespace

// The tests are independent, so one heavy blow can pass several thresholds: an Armor2 enemy
// falling from 0.9 to 0.2 loses axe and helmet in the same call. The flags are set for every type,
// even where nothing falls.
void EnemyArmorBreak::TryBreak(float share) {
  using Data::EnemyTypes;
  if (share <= FirstThreshold && !_is66Break) {
    _is66Break = true;
    if (_type == EnemyTypes::Armor2) LoseHold(_axe.Get());
  }
  if (share <= HalfThreshold && !_is50Break) {
    _is50Break = true;
    if (_type == EnemyTypes::Armor1) {
      LoseHold(_helmet.Get());
    } else if (_type == EnemyTypes::Armor3) {
      for (const Engine::Ref<Engine::Rigidbody>& piece : _shield) LoseHold(piece.Get());
      RunWithoutShield();
    } else if (_type == EnemyTypes::Armor3Snow) {
      ThrowShield();
    }
  }
  if (share <= LastThreshold && !_is33Break) {
    _is33Break = true;
    if (_type == EnemyTypes::Armor2) LoseHold(_helmet.Get());
  }
}

void EnemyArmorBreak::OnStartClimb() {
  const bool shieldBearer = _type == Data::EnemyTypes::Armor3 || _type == Data::EnemyTypes::Armor3Snow;
  if (shieldBearer && !_is50Break) ThrowShield();
}

void EnemyArmorBreak::ThrowShield() {
  // Set here as well because a climb can come before half health; otherwise TryBreak would release
  // the shield again.
  _is50Break = true;
  if (Engine::Rigidbody* shield = _fullShield.Get()) {
    Engine::GameObject* object = shield->GetGameObject();
    object->SetActive(true);
    Engine::Transform& transform = object->GetTransform();
    // One unit forward in its parent's space, so the thrown shield leaves the body ahead of it.
    const glm::vec3 forward = transform.GetLocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    transform.SetLocalPosition(transform.GetLocalPosition() + forward);
    LoseHold(shield);
  }
  // The whole shield takes the place of the separate pieces, so they are hidden and not dropped.
  for (const Engine::Ref<Engine::Rigidbody>& piece : _shield) {
    if (Engine::Rigidbody* body = piece.Get()) body->GetGameObject()->SetActive(false);
  }
  RunWithoutShield();
}

void EnemyArmorBreak::RunWithoutShield() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(RunWithoutShieldKey, true);
}

void EnemyArmorBreak::LoseHold(Engine::Rigidbody* piece) const {
  if (piece == nullptr) return;
  Engine::GameObject* object = piece->GetGameObject();
  object->GetTransform().SetParent(nullptr, true);
  // A kinematic body ignores forces, so this must come before the impulse.
  piece->SetKinematic(false);
  piece->SetUseGravity(true);
  piece->AddForce(glm::vec3(0.0f, LooseImpulse, 0.0f), Engine::ForceMode::Impulse);

  // A loose piece is no one's child any more: it goes by itself, unless the level took it first.
  const Engine::Ref<Engine::GameObject> link = object;
  // Read after the detach, since local scale is relative to the parent and may change with it. A
  // scale of 2 shrinks to 0.1.
  const glm::vec3 small = object->GetTransform().GetLocalScale() * ShrinkTo;
  const Data::GameConfig* config = _config.Get();
  // Without a config the piece starts shrinking at once and is gone after half a second; with a
  // live time of 3 it goes after 3.5.
  const float liveTime = config != nullptr ? config->ArmorLiveTime : 0.0f;
  Engine::Tween::Default()
      .To([link] { return link->GetTransform().GetLocalScale(); },
          [link](glm::vec3 s) { link->GetTransform().SetLocalScale(s); }, small, ShrinkSeconds)
      .SetDelay(liveTime)
      .SetTarget(object)
      .SetLink([link] { return static_cast<bool>(link); })
      .OnComplete([link] {
        if (Engine::GameObject* gone = link.Get()) Engine::Destroy(gone);
      });
}

// Only _type is not optional, because it selects what breaks. The break flags are running state
// and are not exposed.
void EnemyArmorBreak::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_type", _type);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_axe", _axe, Engine::Optional);
  visitor.Field("_helmet", _helmet, Engine::Optional);
  visitor.Field("_shield", _shield, Engine::Optional);
  visitor.Field("_fullShield", _fullShield, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
