// A barrel shop button.
#include "game/battlefield/BuyBarrelButton.h"

#include "game/battlefield/BarrelShopUI.h"
#include "game/battlefield/BattlefieldTweens.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Enemies {

namespace {

// Runs one purchase button: Init stores the shop and hooks the click to OnBuy, which hands the
// button itself to the shop. SetAvailable and SetActive toggle separate fade objects but share the
// shine, so whichever runs last decides whether it shows. OnBuyComplete disables the button and
// shrinks it away, while SetActive sets its scale back to 1.
constexpr glm::vec3 ShrunkScale{0.1f};
constexpr float ShrinkSeconds = 0.2f;
constexpr float VanishSeconds = 0.4f;

void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(value);
}

}  // namespace

void BuyBarrelButton::Init(BarrelShopUI& shop, int cost) {
  _shop = &shop;
  if (Engine::UI::Label* label = _cost.Get()) label->SetText("{0}", cost);
  // Adds a listener without removing an earlier one, so Init belongs to one call per button; after
  // two, a click would run OnBuy twice.
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().AddListener([this] { OnBuy(); });
}

void BuyBarrelButton::SetAvailable(bool value) {
  Show(_fadeAvailability, !value);
  Show(_shine, value);
}

void BuyBarrelButton::SetActive(bool value) {
  Engine::UI::Button* button = _button.Get();
  if (button != nullptr) button->SetEnabled(value);
  Show(_fadeActivity, !value);
  Show(_shine, value);
  if (button != nullptr) button->GetTransform()->SetLocalScale(glm::vec3(1.0f));
}

void BuyBarrelButton::OnBuy() {
  if (BarrelShopUI* shop = _shop.Get()) shop->Buy(*this);
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
}

void BuyBarrelButton::OnBuyComplete() {
  // A sequence still running is brought to its end first, so two sequences do not drive the same
  // scale.
  _tween.Kill(/*complete=*/true);
  Engine::UI::Button* button = _button.Get();
  if (button == nullptr) return;
  button->SetEnabled(false);
  Engine::Transform& transform = *button->GetTransform();
  // 0.2 s down to a tenth of full size, then 0.4 s down to nothing: 0.6 s in all.
  _tween = Engine::Tween::Default()
               .Sequence()
               .Append(BattlefieldTweens::ScaleTo(transform, ShrunkScale, ShrinkSeconds))
               .Append(BattlefieldTweens::ScaleTo(transform, glm::vec3(0.0f), VanishSeconds))
               .SetTarget(&transform);
}

void BuyBarrelButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_cost", _cost, Engine::Optional);
  visitor.Field("_fadeAvailability", _fadeAvailability, Engine::Optional);
  visitor.Field("_fadeActivity", _fadeActivity, Engine::Optional);
  visitor.Field("_shine", _shine, Engine::Optional);
  visitor.Field("_shop", _shop, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
