// A chest's press, reset and opening.
#include "game/rewarded/ChestButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Scheduler.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/ChestMiniGameUI.h"

namespace Modules::QX::Rewarded {

// Takes one chest from press to shown money. A press on an active chest goes to the parent screen,
// which spends the key and leaves a signal for the payout system to answer with OpenMoney. After
// the opening's delay the money picture replaces the chest and the amount goes back to the parent.
// SetParent must come first, since without a parent a press does nothing.
void ChestButton::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
  if (!_isActive) return;
  if (ChestMiniGameUI* parent = _parent.Get()) parent->OnChestClicked(this);
}

void ChestButton::SetParent(ChestMiniGameUI* parent) { _parent = parent; }

void ChestButton::ResetState() {
  if (Engine::GameObject* money = _money.Get()) money->SetActive(false);
  if (Engine::GameObject* chest = _chest.Get()) chest->SetActive(true);
  if (Engine::Anim::Animator* animator = _chestAnimator.Get()) animator->SetTrigger("reset");
  for (auto& [skin, picture] : _skin) {
    if (Engine::GameObject* object = picture.Get()) object->SetActive(false);
  }
  _isActive = true;
}

void ChestButton::OpenMoney(int value) {
  if (Engine::UI::Label* label = _moneyValue.Get()) label->SetText("{0}", value);
  // Set here too, so that presses are blocked even for a caller that did not go through Take.
  _isActive = false;
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
  if (Engine::Anim::Animator* animator = _chestAnimator.Get()) animator->SetTrigger("open");
  // The chest may be destroyed during the wait, so the callback reaches it through this handle and
  // not through `this`.
  const Engine::Ref<ChestButton> alive(this);
  Engine::Tween::Default()
      .Sequence()
      .AppendInterval(OpenSeconds)
      .AppendCallback([alive, value] {
        ChestButton* chest = alive.Get();
        if (chest == nullptr) return;
        if (Engine::GameObject* closed = chest->_chest.Get()) closed->SetActive(false);
        if (Engine::GameObject* money = chest->_money.Get()) money->SetActive(true);
        // The wallet was already paid before the opening began; this only raises the amount on the
        // screen.
        if (ChestMiniGameUI* parent = chest->_parent.Get()) parent->GiveMoney(value);
      })
      .SetLink([alive] { return alive.Get() != nullptr; });
}

void ChestButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_chestAnimator", _chestAnimator, Engine::Optional);
  visitor.Field("_chest", _chest, Engine::Optional);
  visitor.Field("_money", _money, Engine::Optional);
  visitor.Field("_skin", _skin, Engine::Optional);
  visitor.Field("_moneyValue", _moneyValue, Engine::Optional);
  visitor.Field("_parent", _parent, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
