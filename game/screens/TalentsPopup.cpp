// The popup's showing and hiding.
#include "game/screens/TalentsPopup.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::PlayerTalents::UI {

namespace {

// Opens and closes the popup by tweening its object's scale between zero and one, with the object
// inactive while closed. Show and Hide register their tweens under the popup as target and first
// kill what runs there, so the latest call wins. The buy button only raises TalentBuyClick; the
// purchase is the listener's work. ShowWithoutButton takes that button away for one showing, and
// Hide gives it back.
void ShowObject(Engine::Component* part, bool shown) {
  if (part != nullptr && part->GetGameObject() != nullptr) part->GetGameObject()->SetActive(shown);
}

}  // namespace

void TalentsPopup::Awake() {
  if (Engine::UI::Button* buy = _upgradeButton.Get()) {
    // The lambda holds a raw `this`, so OnDestroy has to remove the listener by the id kept here.
    _buyListener = buy->OnClick().AddListener([this] { _talentBuyClick.Invoke(); });
  }
  if (Engine::UI::Button* hide = _hideButton.Get()) _hideListener = hide->OnClick().AddListener([this] { Hide(); });
  Engine::Tween::Default().KillByTarget(this);
  GetGameObject()->SetActive(false);
}

void TalentsPopup::OnDestroy() {
  Engine::Tween::Default().KillByTarget(this);
  if (Engine::UI::Button* buy = _upgradeButton.Get()) buy->OnClick().RemoveListener(_buyListener);
  if (Engine::UI::Button* hide = _hideButton.Get()) hide->OnClick().RemoveListener(_hideListener);
}

void TalentsPopup::Show() {
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // A hide still on its way would deactivate the popup just shown.
  tweens.KillByTarget(this);
  GetGameObject()->SetActive(true);
  // The start of a hide switched this button off, so a showing has to bring it back.
  ShowObject(_hideButton.Get(), true);
  Engine::Transform& transform = GetGameObject()->GetTransform();
  // Growth restarts from zero even when a killed hide left the scale at, say, 0.4.
  transform.SetLocalScale(glm::vec3(0.0f));
  const Engine::Ref<TalentsPopup> self = this;
  tweens.To([self] { return self->GetGameObject()->GetTransform().GetLocalScale(); },
            [self](glm::vec3 scale) { self->GetGameObject()->GetTransform().SetLocalScale(scale); }, glm::vec3(1.0f),
            _animationDuration)
      .SetUpdate(true)
      .SetTarget(this)
      .SetLink([self] { return static_cast<bool>(self); });
}

void TalentsPopup::ShowWithoutButton() {
  // Show leaves this button alone, and it kills a running hide whose completion would switch the
  // button on again.
  ShowObject(_upgradeButton.Get(), false);
  Show();
}

void TalentsPopup::Hide() {
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  tweens.KillByTarget(this);
  // The tree's refreshes also hide a popup that is already closed: no tween is needed then, only
  // the buy button's return.
  if (!GetGameObject()->IsActiveSelf()) {
    ShowObject(_upgradeButton.Get(), true);
    return;
  }
  // Shrinking starts from the present scale, so a popup caught growing at 0.4 goes from 0.4 to 0.
  // The tween's callbacks hold this handle, and the link turns false once the popup is gone.
  const Engine::Ref<TalentsPopup> self = this;
  tweens.To([self] { return self->GetGameObject()->GetTransform().GetLocalScale(); },
            [self](glm::vec3 scale) { self->GetGameObject()->GetTransform().SetLocalScale(scale); }, glm::vec3(0.0f),
            _animationDuration)
      .SetUpdate(true)
      .SetTarget(this)
      .SetLink([self] { return static_cast<bool>(self); })
      .OnStart([self] { ShowObject(self->_hideButton.Get(), false); })
      .OnComplete([self] {
        // The object goes inactive first, so the returning buy button is not seen on the closing
        // popup.
        self->GetGameObject()->SetActive(false);
        ShowObject(self->_upgradeButton.Get(), true);
      });
}

void TalentsPopup::SetData(std::string_view icon, std::string_view description, int value) {
  if (Engine::UI::Image* image = _talentIcon.Get()) image->SetSprite(icon);
  if (Engine::UI::Label* label = _descriptionText.Get()) label->SetText(description);
  if (Engine::UI::Label* label = _valueText.Get()) label->SetText(fmt::format("{}", value));
}

void TalentsPopup::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_hideButton", _hideButton, Engine::Optional);
  visitor.Field("_talentIcon", _talentIcon, Engine::Optional);
  visitor.Field("_descriptionText", _descriptionText, Engine::Optional);
  visitor.Field("_valueText", _valueText, Engine::Optional);
  visitor.Field("_upgradeButton", _upgradeButton, Engine::Optional);
  visitor.Field("_animationDuration", _animationDuration, Engine::Optional);
}

}  // namespace Modules::QX::PlayerTalents::UI
