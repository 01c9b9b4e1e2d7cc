// The free level-up offer: its texts, its video and its decline.
#include "game/rewarded/FreeLevelUpUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"
#include "game/progression/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/RewardedButton.h"
#include "game/screens/BonusButtonUI.h"
#include "game/screens/ChooseBonusUI.h"

namespace Modules::QX::Rewarded {

using Data::PlayerUpgradeType;

// Publishes this view on the screen's entity, where the fill system finds it, and wires both
// outcomes of the video: watched leads to LevelUp, not shown leads straight to CloseScreen. The
// object ends up inactive and stays so until ShowFreeUpgrade has filled it.
void FreeLevelUpUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _entity = screen;
  world.GetPool<FreeLevelUpUIView>().GetOrAdd(screen).View = this;
  if (RewardedButton* button = _button.Get()) {
    button->OnRewardShownCall([this] { LevelUp(); });
    button->OnRewardNonShownCall([this] { CloseScreen(); });
  }
  if (Engine::UI::Button* noThanks = _noThanks.Get()) {
    noThanks->OnClick().AddListener([this] {
      CloseScreen();
      if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
    });
  }
  SetActive(false);
}

// Counts down to the decline button. A negative timer means no wait is running, so the idle value
// has to stay below zero.
void FreeLevelUpUI::Update() {
  if (_timer < 0.0f) return;
  // Real time: the offer stands over paused play.
  _timer -= Engine::Time::UnscaledDeltaTime();
  // Exactly zero counts as elapsed. A wait of 0 also passes the check above, so the button then
  // shows on the first update.
  if (_timer > 0.0f) return;
  // Parked before the button shows, so the button is switched on once per fill and not on every
  // later frame.
  _timer = IdleTimer;
  ShowNoThanks(true);
}

// Only marks the entity. GetOrAdd keeps a second show event before the next systems run from
// adding a second tag.
void FreeLevelUpUI::OnScreenShow() {
  if (_world != nullptr) _world->GetPool<FreeLevelUpShownTag>().GetOrAdd(_entity);
}

// Stores the upgrade and level first, because UpdateBonusTexts and a later LevelUp read them from
// the fields. The object is activated last, when the texts and the picture are already in place.
void FreeLevelUpUI::ShowFreeUpgrade(PlayerUpgradeType upgrade, int upgradeLevel) {
  _upgradeType = upgrade;
  _upgradeLevel = upgradeLevel;
  if (Engine::UI::Label* label = _currentLevel.Get()) label->SetText("LVL {0}", upgradeLevel);
  if (Engine::UI::Label* label = _nextLevel.Get()) label->SetText("LVL {0}", upgradeLevel + 1);
  ShowNoThanks(false);
  const Data::AdsConfig* ads = _adsConfig.Get();
  // Restarts the wait for each fill. Without a config it is 0, which lets the decline button
  // appear at the next update.
  _timer = ads != nullptr ? ads->RewardedConfig.FreeLevelUpWaitBeforeContinue : 0.0f;
  if (Screens::UpgradeToGameObject* pictures = _typeToGameObject.Get()) pictures->Show(upgrade);
  UpdateBonusTexts();
  SetActive(true);
}

// Picks the text style by upgrade: values from the config's arrays, a percentage around 100, or a
// plain amount per level. The steps written here only feed the labels; LevelUp sends the upgrade
// type and no amount.
void FreeLevelUpUI::UpdateBonusTexts() {
  switch (_upgradeType) {
    case PlayerUpgradeType::TripleShoot:
      if (const Data::PlayerBonusesConfig* config = _bonusesConfig.Get())
        UpdateNumericalFromArrayBonus(config->TripleShootNumberOfArrows);
      break;
    case PlayerUpgradeType::Ricochet:
      if (const Data::PlayerBonusesConfig* config = _bonusesConfig.Get())
        UpdateNumericalFromArrayBonus(config->NumberOfRicochet);
      break;
    case PlayerUpgradeType::ExplosionShoot:
    case PlayerUpgradeType::DecreaseReload:
    case PlayerUpgradeType::IncreaseDamage:
      UpdatePercentageBonus(10);
      break;
    case PlayerUpgradeType::IncreaseSpeed:
      UpdatePercentageBonus(30);
      break;
    case PlayerUpgradeType::MoreHP:
      UpdatePercentageBonus(100);
      break;
    case PlayerUpgradeType::StrongWall:
      UpdatePercentageBonus(25);
      break;
    case PlayerUpgradeType::Frost:
      // Frost slows: each level takes from the enemies' speed.
      UpdatePercentageBonus(-20);
      break;
    case PlayerUpgradeType::DecreasesActiveItemActivation:
      // Half a second less per level: level 2 reads -1.00s now and -1.50s after.
      SetBonusTexts("{0:.2f}s", -0.5f * static_cast<float>(_upgradeLevel), -0.5f * static_cast<float>(_upgradeLevel + 1));
      break;
    case PlayerUpgradeType::CritShoot:
    case PlayerUpgradeType::LifeDrain:
      UpdateNumericalBonus(2.0f, "", "%");
      break;
    case PlayerUpgradeType::Headshot:
      UpdateNumericalBonus(1.0f, "", "%");
      break;
    default:
      // Heal, Money and the later types have no bonus line: the last offer's texts stay.
      break;
  }
}

// Asks for the upgrade through a signal on an entity of its own, then closes the offer. The type
// sent is the one stored by the last ShowFreeUpgrade.
void FreeLevelUpUI::LevelUp() {
  if (_world != nullptr) {
    auto& signal = _world->GetPool<Flow::NewUpgradeSignal>().Add(_world->NewEntity());
    signal.Upgrade = _upgradeType;
    signal.IsLoadBonus = false;
  }
  CloseScreen();
}

// Raises the closed signal and leaves the object itself active; hiding it is not done here. Exists
// is asked before IsAlive because the stored pointer may outlive the world, and IsAlive has to
// dereference it.
void FreeLevelUpUI::CloseScreen() {
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  _world->GetPool<Progression::BonusUIClosedSignal>().Add(_world->NewEntity());
}

void FreeLevelUpUI::SetActive(bool active) { GetGameObject()->SetActive(active); }

// The level now and the next one, both measured from 100%. A step of 10 at level 2 gives 120% and
// 130%; Frost's step of -20 at level 1 gives 80% and 60%.
void FreeLevelUpUI::UpdatePercentageBonus(int bonus) {
  SetBonusTexts("{0}%", 100 + bonus * _upgradeLevel, 100 + bonus * (_upgradeLevel + 1));
}

// Level times step with no base added: CritShoot's step of 2 at level 3 gives 6% now and 8% after.
void FreeLevelUpUI::UpdateNumericalBonus(float bonus, const char* prefix, const char* suffix) {
  if (Engine::UI::Label* label = _currentBonus.Get())
    label->SetText("{0}{1}{2}", prefix, static_cast<float>(_upgradeLevel) * bonus, suffix);
  if (Engine::UI::Label* label = _nextBonus.Get())
    label->SetText("{0}{1}{2}", prefix, static_cast<float>(_upgradeLevel + 1) * bonus, suffix);
}

void FreeLevelUpUI::ShowNoThanks(bool shown) {
  if (Engine::UI::Button* noThanks = _noThanks.Get()) noThanks->GetGameObject()->SetActive(shown);
}

// These references are all registered as optional, which is why the methods above test each one
// before using it.
void FreeLevelUpUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_noThanks", _noThanks, Engine::Optional);
  visitor.Field("_typeToGameObject", _typeToGameObject, Engine::Optional);
  visitor.Field("_currentLevel", _currentLevel, Engine::Optional);
  visitor.Field("_nextLevel", _nextLevel, Engine::Optional);
  visitor.Field("_bonusesConfig", _bonusesConfig, Engine::Optional);
  visitor.Field("_currentBonus", _currentBonus, Engine::Optional);
  visitor.Field("_nextBonus", _nextBonus, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
