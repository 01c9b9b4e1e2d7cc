// The confirmation popup's buttons and tweens.
#include "game/screens/settings/HomePopup.h"

#include "engine/core/Transform.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Settings {

// Connects the popup's two buttons to its tweens and to OnConfirmExit. Confirm has two listeners,
// one raising the event and one starting the hide, while decline only starts the hide. Show and
// Hide both go through ScaleTo, which replaces any tween still tagged with this popup. The fade
// object is switched on at once by Show but switched off only when the shrink completes.
void HomePopup::Awake() {
  // A second run would add each listener again and overwrite the stored ids, leaving OnDestroy
  // able to remove only the newest ones.
  if (_listening) return;
  _listening = true;
  if (Engine::UI::Button* confirm = _confirmButton.Get()) {
    _confirmListener = confirm->OnClick().AddListener([this] { OnConfirmExit.Invoke(); });
    _confirmHideListener = confirm->OnClick().AddListener([this] { Hide(); });
  }
  if (Engine::UI::Button* decline = _declineButton.Get()) {
    _declineListener = decline->OnClick().AddListener([this] { Hide(); });
  }
}

void HomePopup::OnDestroy() {
  Engine::Tween::Default().KillByTarget(this);
  if (Engine::UI::Button* confirm = _confirmButton.Get()) {
    confirm->OnClick().RemoveListener(_confirmListener);
    confirm->OnClick().RemoveListener(_confirmHideListener);
  }
  if (Engine::UI::Button* decline = _declineButton.Get()) decline->OnClick().RemoveListener(_declineListener);
}

void HomePopup::Show() {
  if (Engine::GameObject* fade = _fadeObject.Get()) fade->SetActive(true);
  ScaleTo(ShownFrom, 1.0f, true, false);
}

// The shrink starts from full scale whatever the current one is: hidden at 0.7 while still
// growing, the popup first jumps to 1.0.
void HomePopup::Hide() { ScaleTo(1.0f, HiddenTo, false, true); }

void HomePopup::ScaleTo(float from, float to, bool showOnStart, bool hideOnEnd) {
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // A hide still on its way would switch off the popup just shown.
  tweens.KillByTarget(this);
  const Engine::Ref<HomePopup> self = this;
  // Set before the tween is built, because the tween reads its starting value back from the
  // transform through the getter.
  GetGameObject()->GetTransform().SetLocalScale(glm::vec3(from));
  Engine::Tween::TweenHandle tween =
      tweens
          .To([self] { return self->GetGameObject()->GetTransform().GetLocalScale(); },
              [self](glm::vec3 scale) { self->GetGameObject()->GetTransform().SetLocalScale(scale); },
              glm::vec3(to), Seconds)
          .SetEase(Engine::Tween::Ease::InOutQuint);
  tween.SetUpdate(true).SetTarget(this).SetLink([self] { return static_cast<bool>(self); });
  if (showOnStart) tween.OnStart([self] { self->GetGameObject()->SetActive(true); });
  if (hideOnEnd) {
    // Killing the tween skips this step, so a Show that interrupts a hide keeps both objects on.
    tween.OnComplete([self] {
      if (Engine::GameObject* fade = self->_fadeObject.Get()) fade->SetActive(false);
      self->GetGameObject()->SetActive(false);
    });
  }
}

void HomePopup::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_fadeObject", _fadeObject, Engine::Optional);
  visitor.Field("_confirmButton", _confirmButton, Engine::Optional);
  visitor.Field("_declineButton", _declineButton, Engine::Optional);
}

}  // namespace Modules::QX::Settings
