// The damage numbers' text and flight.
#include "game/enemies/ShowTakenDamageComponent.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/Label.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

namespace {

// Writes a rounded damage value into one of two labels and plays a short pop-up on it. EntityInit
// registers the view on the entity and records the start position that Animate returns the label
// to each time. ShowDamage and OnCrit differ in label and hold time but share one _tween, so a
// number on either label ends the one before it.
constexpr float RiseSeconds = 0.2f;
constexpr float FadeInSeconds = 0.15f;
constexpr float FadeOutSeconds = 0.25f;
constexpr float MaxTilt = 30.0f;  // degrees either way

}  // namespace

void ShowTakenDamageComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                          bool /*parentOnScene*/) {
  world.GetPool<ShowTakenDamage>().GetOrAdd(entity).View = this;
  // The start comes from the damage label alone, so Animate places the crit label at the same
  // local position.
  if (Engine::UI::Label* label = _damage.Get()) _localPos = label->GetGameObject()->GetTransform().GetLocalPosition();
}

std::string ShowTakenDamageComponent::DamageText(float value) {
  // nearbyint follows the default rounding mode, which rounds halves to even.
  const double rounded = std::nearbyint(static_cast<double>(value));
  // A value such as -0.3 rounds to negative zero, which would print as "-0"; it compares equal to
  // 0.0 and is replaced by plain zero. 2.5 shows "2" and 3.5 shows "4".
  return fmt::format("{0}", rounded == 0.0 ? 0.0 : rounded);
}

void ShowTakenDamageComponent::ShowDamage(float value) {
  Engine::UI::Label* label = _damage.Get();
  if (label == nullptr) return;
  label->SetText(DamageText(value));
  Animate(*label, DamageHold);
}

void ShowTakenDamageComponent::OnCrit(float value) {
  Engine::UI::Label* label = _crit.Get();
  if (label == nullptr) return;
  label->SetText(DamageText(value));
  Animate(*label, CritHold);
}

void ShowTakenDamageComponent::Animate(Engine::UI::Label& label, float hold) {
  // This comes before the resets below, so whatever finishing the old sequence writes to the label
  // is overwritten.
  _tween.Kill(true);
  Engine::Random& random = Engine::Random::Global();
  const float a = random.Range(-MaxTilt, MaxTilt);
  Engine::Transform& transform = label.GetGameObject()->GetTransform();
  transform.SetLocalPosition(_localPos);
  transform.SetLocalEulerAngles({0.0f, 0.0f, a});
  // The sideways drift has the opposite sign to the tilt and grows with it: a tilt of 30 gives an
  // x between -2.25 and -1.95, a tilt of 0 goes straight up.
  const glm::vec3 drift{a * random.Range(-0.075f, -0.065f), random.Range(0.8f, 1.2f), 0.0f};

  const Engine::Ref<Engine::UI::Label> text = &label;
  const auto alpha = [text] { return text->GetColor().a; };
  const auto setAlpha = [text](float value) {
    glm::vec4 colour = text->GetColor();
    colour.a = value;
    text->SetColor(colour);
  };
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // The tweens name only their end values, so scale and alpha must be zero beforehand for the
  // label to grow and fade in from nothing.
  transform.SetLocalScale(glm::vec3(0.0f));
  setAlpha(0.0f);
  auto scale = tweens.To([text] { return text->GetGameObject()->GetTransform().GetLocalScale(); },
                         [text](glm::vec3 s) { text->GetGameObject()->GetTransform().SetLocalScale(s); },
                         glm::vec3(1.0f), RiseSeconds);
  // Relative, so the label ends at _localPos plus drift rather than at drift itself.
  auto move = tweens
                  .To([text] { return text->GetGameObject()->GetTransform().GetLocalPosition(); },
                      [text](glm::vec3 p) { text->GetGameObject()->GetTransform().SetLocalPosition(p); }, drift,
                      RiseSeconds)
                  .SetRelative();
  auto fadeIn = tweens.To(alpha, setAlpha, 1.0f, FadeInSeconds);
  auto fadeOut = tweens.To(alpha, setAlpha, 0.0f, FadeOutSeconds);
  // The move and fade-in run alongside the scale, so a hit lasts 0.2 + 0.1 + 0.25 = 0.55 s and a
  // crit 0.65 s.
  _tween = tweens.Sequence()
               .Append(scale)
               .Join(move)
               .Join(fadeIn)
               .AppendInterval(hold)
               .Append(fadeOut)
               .SetTarget(&label)
               .SetLink([text] { return static_cast<bool>(text); });
}

void ShowTakenDamageComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_damage", _damage, Engine::Optional);
  visitor.Field("_crit", _crit, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
