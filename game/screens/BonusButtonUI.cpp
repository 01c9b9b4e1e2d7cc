// A card of the upgrade choice.
#include "game/screens/BonusButtonUI.h"

#include "framework/utils/Misc.h"
#include "game/flow/SoundController.h"
#include "game/screens/ChooseBonusUI.h"

namespace Modules::QX::Screens {

using Data::PlayerUpgradeType;

// Runs a card of the upgrade choice from showing to pick. Init dresses the card for an upgrade and
// its level and hooks both buttons to OnTap, which reports the pick to the parent and then locks
// the card. Whether a card is taken is not kept in a flag: it is read from the active state of the
// first chosen object, which Init clears and OnTap sets.
void Chosen::SetActive(bool active) const {
  for (const auto& object : _chosen) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
  }
}

// With no objects, or with the first one gone, the card counts as untaken.
bool Chosen::IsTaken() const {
  const Engine::GameObject* first = _chosen.empty() ? nullptr : _chosen.front().Get();
  return first != nullptr && first->IsActiveSelf();
}

void UpgradeToGameObject::Show(PlayerUpgradeType type) {
  for (const auto& pair : _typeToGameObject) {
    // Entries of the same type are shown together; a type without an entry hides every picture.
    if (Engine::GameObject* object = pair.Object.Get()) object->SetActive(pair.Type == type);
  }
}

void UpgradeToGameObject::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_typeToGameObject", _typeToGameObject, Engine::Optional);
}

void BonusButtonUI::Init(PlayerUpgradeType upgrade, int level) {
  _currentUpgrade = upgrade;
  for (Engine::UI::Button* button : {_button.Get(), _rewardButton.Get()}) {
    if (button == nullptr) continue;
    // Cleared before adding, or a second Init without a tap in between would report one tap twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnTap(); });
  }
  if (UpgradeToGameObject* pictures = _typeToGameObject.Get()) pictures->Show(upgrade);
  const bool isMoney = upgrade == PlayerUpgradeType::Money;
  // StrongWall still counts as new at level 1, where the labels already read LVL 1 and LVL 2.
  // Other upgrades are new only at level 0, and Money never is.
  const bool isNew = !isMoney && (level == 0 || (upgrade == PlayerUpgradeType::StrongWall && level == 1));
  if (Engine::UI::Label* text = _newBonusText.Get()) text->GetGameObject()->SetActive(isNew);
  if (Engine::UI::Label* current = _currLevel.Get()) current->GetGameObject()->SetActive(!isMoney);
  if (level > 0) {
    if (Engine::UI::Label* current = _currLevel.Get()) current->SetText("LVL {0}", level);
    if (Engine::UI::Label* next = _nextLevel.Get()) next->SetText("LVL {0}", level + 1);
  }
  if (Engine::GameObject* first = _firstLevel.Get()) first->SetActive(level <= 0);
  if (Engine::GameObject* other = _otherLevel.Get()) other->SetActive(level > 0);
  // Makes the card untaken again. Its buttons stay locked after an earlier tap until
  // SetButtonsInteractable(true), which works only after this line because it refuses taken cards.
  _chosen.SetActive(false);
  if (Engine::GameObject* shine = _shine.Get()) shine->SetActive(true);
  ShowRewardButton(false);
}

void BonusButtonUI::SetButtonsInteractable(bool interactable) {
  // A taken card stays out of reach: it has nothing left to give this showing.
  const bool on = interactable && !IsTaken();
  for (Engine::UI::Button* button : {_button.Get(), _rewardButton.Get()}) {
    if (button != nullptr) button->SetInteractable(on);
  }
}

void BonusButtonUI::ShowRewardButton(bool shown) {
  if (Engine::UI::Button* reward = _rewardButton.Get()) reward->GetGameObject()->SetActive(shown);
}

void BonusButtonUI::OnTap() {
  Engine::UI::Button* reward = _rewardButton.Get();
  // The kind of pick follows from the reward button being visible, not from which button was
  // pressed. It has to be read before ShowRewardButton(false) below hides that button.
  const bool isRewarded = reward != nullptr && reward->GetGameObject()->IsActiveSelf();
  // The parent hears of the pick while IsTaken() is still false for this card, and whatever it
  // does to this card's buttons is overridden by the lines below.
  if (ChooseBonusUI* parent = _parent.Get()) parent->Clicked(_currentUpgrade, isRewarded);
  _chosen.SetActive(true);
  if (Engine::GameObject* shine = _shine.Get()) shine->SetActive(false);
  ShowRewardButton(false);
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
  Utils::Misc::PlayVibro("LightImpact");
  for (Engine::UI::Button* button : {_button.Get(), reward}) {
    if (button == nullptr) continue;
    // Dropping the listeners and the interactivity together holds the card to one pick until the
    // next Init.
    button->OnClick().RemoveAllListeners();
    button->SetInteractable(false);
  }
}

void BonusButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_rewardButton", _rewardButton, Engine::Optional);
  visitor.Field("_chosen", _chosen, Engine::Optional);
  visitor.Field("_typeToGameObject", _typeToGameObject, Engine::Optional);
  visitor.Field("_shine", _shine, Engine::Optional);
  visitor.Field("_newBonusText", _newBonusText, Engine::Optional);
  visitor.Field("_currLevel", _currLevel, Engine::Optional);
  visitor.Field("_nextLevel", _nextLevel, Engine::Optional);
  visitor.Field("_firstLevel", _firstLevel, Engine::Optional);
  visitor.Field("_otherLevel", _otherLevel, Engine::Optional);
  visitor.Field("_parent", _parent, Engine::Optional);
}

}  // namespace Modules::QX::Screens
