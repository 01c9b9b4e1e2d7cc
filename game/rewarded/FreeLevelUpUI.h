// The free level-up offer on the bonus layer: after an upgrade pick it offers one more level of
// the upgrade just taken for a video. It shows the upgrade's picture, the level now and after,
// and what the upgrade gives at each. Play stays paused while it is open (the pick paused it), so
// the wait before the decline button shows runs in real time.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "framework/utils/CollectionExtensions.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Screens {
class UpgradeToGameObject;
}

namespace Modules::QX::Rewarded {

class RewardedButton;

class FreeLevelUpUI final : public Engine::CloneComponent<FreeLevelUpUI, UICore::AUIEntity> {
 public:
  static constexpr float IdleTimer = -999.0f;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Update() override;

  // For the screen's show event: the screen is filled in the next systems run.
  void OnScreenShow();
  void ShowFreeUpgrade(Data::PlayerUpgradeType upgrade, int upgradeLevel);
  // The video was watched: one more level of the offered upgrade, then the offer closes.
  void LevelUp();
  void CloseScreen();
  void SetActive(bool active);

  void UpdatePercentageBonus(int bonus);
  void UpdateNumericalBonus(float bonus, const char* prefix, const char* suffix);
  template <class T>
  void UpdateNumericalFromArrayBonus(const std::vector<T>& values) {
    SetBonusTexts("+{0}", Utils::CollectionExtensions::SafeGetAt(values, _upgradeLevel - 1),
                  Utils::CollectionExtensions::SafeGetAt(values, _upgradeLevel));
  }

  float Timer() const { return _timer; }
  Data::PlayerUpgradeType UpgradeType() const { return _upgradeType; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void UpdateBonusTexts();
  template <class T>
  void SetBonusTexts(const char* format, const T& current, const T& next) {
    if (Engine::UI::Label* label = _currentBonus.Get()) label->SetText(format, current);
    if (Engine::UI::Label* label = _nextBonus.Get()) label->SetText(format, next);
  }
  void ShowNoThanks(bool shown);

  Engine::Ref<Data::AdsConfig> _adsConfig;
  Engine::Ref<RewardedButton> _button;
  Engine::Ref<Engine::UI::Button> _noThanks;
  Engine::Ref<Screens::UpgradeToGameObject> _typeToGameObject;
  Engine::Ref<Engine::UI::Label> _currentLevel;
  Engine::Ref<Engine::UI::Label> _nextLevel;
  Engine::Ref<Data::PlayerBonusesConfig> _bonusesConfig;
  Engine::Ref<Engine::UI::Label> _currentBonus;
  Engine::Ref<Engine::UI::Label> _nextBonus;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Entity _entity = Engine::Ecs::NullEntity;
  Data::PlayerUpgradeType _upgradeType = Data::PlayerUpgradeType::TripleShoot;
  int _upgradeLevel = 0;
  float _timer = IdleTimer;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::FreeLevelUpUI, "Modules.QX.Rewarded.FreeLevelUpUI");
