// The money roulette's screen part. A wheel of sectors turns, each sector carrying a money
// multiplier; a rewarded video pays the round's money times the multiplier of the sector under
// the fixed pointer at that moment, and after a short wait a second button pays it plain.
// Either way the coins fly into the round-reward wallet, after which the results screen (at a
// checkpoint) or the next level follows. Whichever pays first closes the other.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/AdsConfig.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Rewarded {

class RewardedButton;
class RouletteSector;
class SkinUnlockerUI;

class MoneyMultiplierUI final : public Engine::CloneComponent<MoneyMultiplierUI, UICore::AUIEntity> {
 public:
  static constexpr float IdleTimer = -999.0f;
  // Unscaled seconds from the coins' landing to the next step.
  static constexpr float NextStepDelay = Data::AdsConfig::NextStepAfterFirstCoin;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Update() override;

  // Bound to the screen's show event (the flag has no effect).
  void OnScreenShow(bool isWin);
  // The round's base money: the wheel starts and the plain button waits.
  void UpdateMoney(int money);
  // The coins have landed: decides now between the results screen and the next level, and
  // answers one second of real time later.
  void LoadNextState();

  // The multiplier of a sector type; one missing from the configuration reads as 1.
  float MultiplierOf(Data::RouletteSectorType type) const;
  // The sector under the pointer for a wheel angle in degrees (before its reduction to 0..360).
  int SectorIndexAt(float angle) const;
  // The multiplied money, rounded half to even, as shown and paid.
  int RewardedMoney() const;

  float MoneyMultiplier() const { return _moneyMultiplier; }
  bool MiniGameStarted() const { return _miniGameStarted; }
  float DeltaTimeMultiplier() const { return _deltaTimeMultiplier; }
  float WaitTimer() const { return _waitTimer; }
  int Money() const { return _money; }
  void SetAdsConfig(Data::AdsConfig* config) { _adsConfig = config; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void UpdateMoneyMultiplier(const RouletteSector* sector);
  void UpdateText();
  void GiveRewardMoney();
  void GiveActualMoney();
  // False when this round has already paid; otherwise stops the wheel, closes both buttons and
  // marks the round paid.
  bool StartPayout();
  void RequestCoins(const Engine::Ref<Engine::UI::RectTransform>& from, float value);
  void SetNormalButtonShown(bool shown);

  Engine::Ref<Data::AdsConfig> _adsConfig;
  Engine::Ref<Data::GameConfig> _gameConfig;
  Engine::Ref<RewardedButton> _rewardedButton;
  Engine::Ref<Engine::UI::Label> _rewardedMoney;
  Engine::Ref<Engine::GameObject> _avaiableReward;
  Engine::Ref<Engine::GameObject> _unavaiableReward;
  Engine::Ref<Engine::UI::Button> _normalButton;
  Engine::Ref<Engine::UI::Label> _actuailMoney;
  Engine::Ref<Engine::UI::RectTransform> _roulette;
  Engine::Ref<Engine::UI::RectTransform> _arrow;
  std::vector<Engine::Ref<RouletteSector>> _rouletteSectors;
  float _angleOffset = 15.0f;
  Engine::Ref<Engine::UI::RectTransform> _animateFrorRewardRect;
  Engine::Ref<Engine::UI::RectTransform> _animateFromNormalRect;
  Engine::Ref<Engine::UI::RectTransform> _animateToRect;
  Engine::Ref<Engine::UI::Label> _walletText;
  Engine::Ref<SkinUnlockerUI> _skinUnlocker;

  Engine::Ecs::Entity _entity = Engine::Ecs::NullEntity;
  Engine::Ecs::World* _world = nullptr;
  int _money = 0;
  float _waitTimer = IdleTimer;
  float _moneyMultiplier = 1.0f;
  bool _miniGameStarted = false;
  float _degreesPerSector = 0.0f;
  float _deltaTimeMultiplier = 1.0f;
  // A round pays once: a video's reward may arrive frames after its tap, when the plain button
  // has already paid, and must then pay nothing.
  bool _paid = false;
  Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::MoneyMultiplierUI, "Modules.QX.Rewarded.MoneyMultiplierUI");
