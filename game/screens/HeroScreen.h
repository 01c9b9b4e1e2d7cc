// The hero screen, a screen part of a lobby screen: page through the heroes (the one shown is
// equipped at once, locked or not; only the start button minds the lock), read its name, level,
// stats and track, and buy its next level through the popup. It acts on the game only through
// signals: equipping raises UpdatePlayerSkinSignal, buying raises BuyLevelSignal.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/screens/HeroStats.h"
#include "game/screens/ProgressBar.h"
#include "game/screens/PulseAnimation.h"
#include "game/screens/TalentsPopup.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerHeroes {

class HeroScreen final : public Engine::CloneComponent<HeroScreen, UICore::AUIEntity> {
 public:
  struct SkinToName : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, std::string> {};

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;
  // Bound to the screen's show event.
  void OnShow();
  void NextSkin();
  void LastSkin();
  void TryUpLevel();

  Data::PlayerSkinType CurrentSkin() const;
  // Equips the hero shown and caches the choice.
  void EquipSkin();
  void UpdateSkinUI();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void ShowMoneyVisual(bool show);
  void SetUpgradeAvailable(bool available, bool animate);

  Engine::Ref<Data::GameConfig> _config;  // not read
  Engine::Ref<Data::PlayerHeroesConfig> _heroesUpgradeConfig;
  Engine::Ref<HeroStats> _heroStats;
  Engine::Ref<ProgressBar> _progressBar;
  Engine::Ref<Engine::GameObject> _lockedStartVisual;
  Engine::Ref<Engine::UI::Button> _start;
  Engine::Ref<Engine::UI::Button> _left;
  Engine::Ref<Engine::UI::Button> _right;
  Engine::Ref<Engine::UI::Label> _heroName;
  Engine::Ref<Engine::UI::Label> _heroLevel;
  Engine::Ref<Engine::UI::Label> _upgardeText;
  Engine::Ref<Engine::UI::Label> _upgradeCost;
  Engine::Ref<Engine::GameObject> _moneyVisual;
  Engine::Ref<Engine::GameObject> _progressionVisual;
  Engine::Ref<Engine::UI::Image> _upgradeBack;
  std::string _aviable;
  std::string _unavailable;
  Engine::Ref<PulseAnimation> _pulseAnimation;
  Engine::Ref<Engine::UI::Label> _worldCost;  // not used
  Engine::Ref<PlayerTalents::UI::TalentsPopup> _talentsPopup;
  SkinToName _skinToName;

  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Currency::WalletsFacade* _walletsFacade = nullptr;
  int _currentSkinIndex = 0;
  Engine::Ecs::World* _world = nullptr;
  Engine::UI::ListenerId _buyListener;
  Engine::UI::ListenerId _leftListener;
  Engine::UI::ListenerId _rightListener;
};

// On the hero screen's entity: its part.
struct HeroScreenView {
  HeroScreen* View = nullptr;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::HeroScreen, "Modules.QX.PlayerHeroes.HeroScreen");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::HeroScreenView, "Modules.QX.PlayerHeroes.HeroScreenView");
