// The small popup of a talent or a hero level: its picture, description and price, and a buy
// button that tells the screen which owns it. It grows in and shrinks out; its tweens ignore the
// time scale, since the lobby may stand paused.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Modules::QX::PlayerTalents::UI {

class TalentsPopup final : public Engine::CloneComponent<TalentsPopup, Engine::Behaviour> {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void ShowWithoutButton();
  void Hide();
  void SetData(std::string_view icon, std::string_view description, int value);

  Engine::UI::Event<>& TalentBuyClick() { return _talentBuyClick; }
  Engine::UI::Button* UpgradeButton() const { return _upgradeButton.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _hideButton;
  Engine::Ref<Engine::UI::Image> _talentIcon;
  Engine::Ref<Engine::UI::Label> _descriptionText;
  Engine::Ref<Engine::UI::Label> _valueText;
  Engine::Ref<Engine::UI::Button> _upgradeButton;
  float _animationDuration = 0.1f;
  Engine::UI::Event<> _talentBuyClick;
  Engine::UI::ListenerId _buyListener;
  Engine::UI::ListenerId _hideListener;
};

}  // namespace Modules::QX::PlayerTalents::UI

LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::TalentsPopup, "Modules.QX.PlayerTalents.UI.TalentsPopup");
