// One button of the barrel shop panel. It shows whether the player can pay (availability) and
// whether its barrel is still to buy (activity); a click asks the shop for a barrel, and a
// completed purchase shrinks the button away.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Handles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Modules::QX::Enemies {

class BarrelShopUI;

class BuyBarrelButton : public Engine::CloneComponent<BuyBarrelButton> {
 public:
  void Init(BarrelShopUI& shop, int cost);
  void SetAvailable(bool value);
  void SetActive(bool value);
  void OnBuy();
  void OnBuyComplete();

  Engine::UI::Button* GetButton() const { return _button.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<Engine::UI::Label> _cost;
  Engine::Ref<Engine::GameObject> _fadeAvailability;
  Engine::Ref<Engine::GameObject> _fadeActivity;
  Engine::Ref<Engine::GameObject> _shine;
  Engine::Ref<BarrelShopUI> _shop;
  Engine::Tween::SequenceHandle _tween;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BuyBarrelButton, "Modules.QX.Enemies.BuyBarrelButton");
