// One card of the upgrade choice: its picture per upgrade type, its level labels, the free pick
// (the card itself) and the rewarded pick (its second button, shown once another card is taken).
// A card is taken at most once per showing.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Screens {

class ChooseBonusUI;

// Objects shown once the card is taken, switched together.
struct Chosen {
  std::vector<Engine::Ref<Engine::GameObject>> _chosen;

  void SetActive(bool active) const;
  bool IsTaken() const;
  void VisitFields(Engine::FieldVisitor& v) { v.Field("_chosen", _chosen, Engine::Optional); }
};

struct UpgradeTypeToGameObject {
  Data::PlayerUpgradeType Type = Data::PlayerUpgradeType::TripleShoot;
  Engine::Ref<Engine::GameObject> Object;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("Type", Type, Engine::Optional);
    v.Field("Object", Object, Engine::Optional);
  }
};

// A card's picture per upgrade type.
class UpgradeToGameObject final : public Engine::CloneComponent<UpgradeToGameObject, Engine::Behaviour> {
 public:
  // Only the picture of `type` is active.
  void Show(Data::PlayerUpgradeType type);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<UpgradeTypeToGameObject> _typeToGameObject;
};

class BonusButtonUI final : public Engine::CloneComponent<BonusButtonUI, Engine::Behaviour> {
 public:
  // Shows `upgrade` at stored level `level` as an untaken card.
  void Init(Data::PlayerUpgradeType upgrade, int level);
  void SetButtonsInteractable(bool interactable);
  void ShowRewardButton(bool shown);

  Data::PlayerUpgradeType CurrentUpgrade() const { return _currentUpgrade; }
  bool IsTaken() const { return _chosen.IsTaken(); }
  Engine::UI::Button* GetButton() const { return _button.Get(); }
  Engine::UI::Button* GetRewardButton() const { return _rewardButton.Get(); }
  void SetParent(ChooseBonusUI* parent) { _parent = parent; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void OnTap();

  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<Engine::UI::Button> _rewardButton;
  Chosen _chosen;
  Engine::Ref<UpgradeToGameObject> _typeToGameObject;
  Engine::Ref<Engine::GameObject> _shine;
  Engine::Ref<Engine::UI::Label> _newBonusText;
  Engine::Ref<Engine::UI::Label> _currLevel;
  Engine::Ref<Engine::UI::Label> _nextLevel;
  Engine::Ref<Engine::GameObject> _firstLevel;
  Engine::Ref<Engine::GameObject> _otherLevel;
  Engine::Ref<ChooseBonusUI> _parent;
  Data::PlayerUpgradeType _currentUpgrade = Data::PlayerUpgradeType::TripleShoot;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::UpgradeToGameObject, "Modules.QX.Screens.UpgradeToGameObject");
LF_TYPE_NAME(Modules::QX::Screens::BonusButtonUI, "Modules.QX.Screens.BonusButtonUI");
