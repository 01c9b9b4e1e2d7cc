// The chest game: a row of chests, each opened with one stored key (0 to 3); an opened chest pays
// money into the round-reward wallet. When the last key is used a video offers three more, and a
// decline shows after a wait of game time. After the ninth chest only the way out remains, and
// leaving drops the keys left and shows the won round's results. Nothing in the game opens this
// screen; a show button placed in a screen may.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Rewarded {

class ChestButton;
class KeyWalletUI;
class RewardedButton;

class ChestMiniGameUI final : public Engine::CloneComponent<ChestMiniGameUI, UICore::AUIEntity> {
 public:
  static constexpr float IdleTimer = -999.0f;
  // Chests a visit may open; after the last only the way out is offered.
  static constexpr int ChestsPerVisit = 9;
  static constexpr int KeysForVideo = 3;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Update() override;

  // For the screen's show event: a fresh visit.
  void OnShowScreen();
  // A press on a closed chest: spends a key and asks for the chest's money.
  void OnChestClicked(ChestButton* chest);
  // The video was watched: three keys.
  void GetKeys();
  // Leaves for the won round's results, dropping the keys left.
  void HideScreen();
  // An opened chest's money joins the amount shown.
  void GiveMoney(int value);

  int Money() const { return _money; }
  int NumberOfChestOpened() const { return _numberOfChestOpened; }
  float Timer() const { return _timer; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Show(Engine::UI::Button* button, bool shown);
  void ShowGetKeys(bool shown);
  void ShowMoney();

  Engine::Ref<Data::AdsConfig> _adsConfig;
  std::vector<Engine::Ref<ChestButton>> _chest;
  Engine::Ref<RewardedButton> _getKeys;
  Engine::Ref<Engine::UI::Label> _getKeysText;
  Engine::Ref<Engine::UI::Button> _noThnaks;
  Engine::Ref<KeyWalletUI> _keyWallet;
  Engine::Ref<Engine::UI::Button> _continue;
  Engine::Ref<Engine::UI::Label> _wallet;
  Engine::Ecs::World* _world = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  float _timer = IdleTimer;
  int _numberOfChestOpened = 0;
  int _money = 0;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::ChestMiniGameUI, "Modules.QX.Rewarded.ChestMiniGameUI");
