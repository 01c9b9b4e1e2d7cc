// The boss warning's animation.
#include "game/screens/BossTextUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Screens {

namespace {

// The warning waits for the boss to walk into view before it speaks.
constexpr float kDelay = 5.0f;
// Delay, shake and fade follow one another, so a full warning takes 5 + 1 + 5 = 11 seconds.
constexpr float kShakeTime = 1.0f;
constexpr float kFadeTime = 5.0f;

}  // namespace

void BossTextUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<BossTextUIView>().GetOrAdd(screen).View = this;
  if (const Engine::UI::Label* text = _text.Get()) {
    // Has to be read before any fade, or a half-faded colour would become the one restored later.
    // The transparent copy differs only in alpha, so the fade keeps the hue.
    _origin = text->GetColor();
    _transparent = glm::vec4(glm::vec3(_origin), 0.0f);
  }
}

void BossTextUI::OnShow() {
  // Stopped before the reset, or the old sequence could switch the text back on or go on fading
  // it.
  Engine::Tween::Default().Kill(_tween, false);
  if (Engine::UI::Label* text = _text.Get()) {
    // A finished fade leaves alpha at 0 and ShowAnimation does not restore it, so this must run
    // between two warnings for the second to be seen.
    text->SetColor(_origin);
    text->GetGameObject()->SetActive(false);
  }
}

void BossTextUI::ShowAnimation() {
  Engine::UI::Label* text = _text.Get();
  if (text == nullptr) return;
  // The shake and fade use plain pointers to the label and its transform; this reference lets the
  // sequence end with the label.
  const Engine::Ref<Engine::UI::Label> link = text;
  Engine::Transform* transform = &text->GetGameObject()->GetTransform();
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  Engine::Tween::SequenceHandle sequence = tweens.Sequence();
  sequence.AppendInterval(kDelay)
      .AppendCallback([link] {
        if (Engine::UI::Label* label = link.Get()) label->GetGameObject()->SetActive(true);
      })
      .Append(tweens.Shake([transform] { return transform->GetLocalScale(); },
                           [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, kShakeTime, 0.5f, 10,
                           90.0f, true))
      .Append(tweens.To([text] { return text->GetColor(); }, [text](glm::vec4 color) { text->SetColor(color); },
                        _transparent, kFadeTime)
                  .SetEase(Engine::Tween::Ease::InCirc))
      .AppendCallback([link] {
        if (Engine::UI::Label* label = link.Get()) label->GetGameObject()->SetActive(false);
      })
      .SetTarget(this)
      .SetLink([link] { return static_cast<bool>(link); });
  _tween = sequence;
}

// Goes by target rather than by the kept handle, so it also reaches an earlier sequence whose
// handle a second call replaced.
void BossTextUI::OnDestroy() { Engine::Tween::Default().KillByTarget(this); }

void BossTextUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_text", _text, Engine::Optional);
}

}  // namespace Modules::QX::Screens
