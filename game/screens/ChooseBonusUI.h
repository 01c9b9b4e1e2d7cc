// The upgrade choice screen: three cards drawn for the run's world and player level. One card
// is free; while a rewarded video is available every other card can be bought with one, until
// the player presses continue. Without a video the cards fold away and the screen closes by
// itself, the pick and the close arriving together.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/screens/BonusButtonUI.h"

namespace Modules::QX::Screens {

class ChooseBonusUI final : public Engine::CloneComponent<ChooseBonusUI, UICore::AUIEntity> {
 public:
  static constexpr std::string_view PLACEMENT_NAME = "additional_bonus";
  // Real seconds from a plain pick to the close, so the cards have folded away.
  static constexpr float CloseDelay = 0.75f;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Asks for a draw and hides the continue button; every showing starts here.
  void ShowUpgrades();
  // A drawn card, with the upgrade's stored level.
  void SetupButton(BonusButtonUI& card, Data::PlayerUpgradeType upgrade, int bonusLevel);
  // A card was tapped.
  void Clicked(Data::PlayerUpgradeType upgrade, bool isRewarded);

  const std::vector<Engine::Ref<BonusButtonUI>>& Buttons() const { return _buttons; }
  Engine::GameObject* ContinueButton() const { return _continueButton.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void PlainPick(Data::PlayerUpgradeType upgrade);
  void PickWithOffer(Data::PlayerUpgradeType upgrade, bool isRewarded);
  void SendPick(Data::PlayerUpgradeType upgrade, bool close) const;
  void SetAllInteractable(bool interactable) const;
  void Scale(BonusButtonUI& card, glm::vec3 from, glm::vec3 to, float duration, float delay, bool realTime,
             bool inBack) const;
  bool IsWorldLive() const;

  Engine::Ref<Engine::GameObject> _continueButton;
  std::vector<Engine::Ref<BonusButtonUI>> _buttons;
  Engine::Ref<Data::AdsConfig> _adsConfig;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Entity _entity = Engine::Ecs::NullEntity;
  bool _continueHided = false;
  glm::vec3 _buttonInitScale{1.0f};
};

// On the screen's entity.
struct ChooseBonusUIView {
  ChooseBonusUI* View = nullptr;
};

// On the screen's entity: a draw is asked for.
struct ChooseBonusTag {};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::ChooseBonusUI, "Modules.QX.Screens.ChooseBonusUI");
LF_TYPE_NAME(Modules::QX::Screens::ChooseBonusUIView, "Modules.QX.Screens.ChooseBonusUIView");
LF_TYPE_NAME(Modules::QX::Screens::ChooseBonusTag, "Modules.QX.Screens.ChooseBonusTag");
