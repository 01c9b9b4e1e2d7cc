// The hero screen.
#include "game/screens/HeroScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ecs/World.h"
#include "framework/container/AppContainer.h"
#include "framework/container/SceneContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/Components.h"
#include "game/meta/Components.h"

namespace Modules::QX::PlayerHeroes {

namespace {

// Gives -1 for a hero outside the order, which the caller must replace before using it as an
// index.
int IndexIn(const std::vector<Data::PlayerSkinType>& order, Data::PlayerSkinType skin) {
  const auto it = std::find(order.begin(), order.end(), skin);
  return it != order.end() ? static_cast<int>(it - order.begin()) : -1;
}

}  // namespace

// Wires the buttons, finds the upgrades and wallet, picks the starting hero, then equips and draws
// it.
void HeroScreen::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  world.GetPool<HeroScreenView>().GetOrAdd(screen).View = this;
  if (PlayerTalents::UI::TalentsPopup* popup = _talentsPopup.Get()) {
    // The listener ids are kept so that OnDestroy can remove exactly these listeners and leave
    // others on the same buttons alone.
    _buyListener = popup->TalentBuyClick().AddListener([this] { TryUpLevel(); });
  }
  if (Engine::UI::Button* left = _left.Get()) _leftListener = left->OnClick().AddListener([this] { LastSkin(); });
  if (Engine::UI::Button* right = _right.Get()) _rightListener = right->OnClick().AddListener([this] { NextSkin(); });
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(_playerUpgrades);
  if (Container::AppContainer* app = Container::AppContainer::Instance()) app->SafeGetComponent(_walletsFacade);
  const Data::PlayerHeroesConfig* heroes = _heroesUpgradeConfig.Get();
  // Past this point the order has at least one hero, which makes index 0 a valid fallback. On an
  // early return the index keeps its default of 0.
  if (_playerUpgrades == nullptr || heroes == nullptr || heroes->SkinOrder.empty()) return;
  // A stored hero the carousel does not hold (a damaged store, an order changed since) opens
  // on Archer rather than reading outside the order.
  _currentSkinIndex = IndexIn(heroes->SkinOrder, _playerUpgrades->CurrentSkin);
  // If Archer is missing from the order too, max turns -1 into 0 and the first hero opens.
  if (_currentSkinIndex < 0) _currentSkinIndex = std::max(IndexIn(heroes->SkinOrder, Data::PlayerSkinType::Archer), 0);
  // Comes before UpdateSkinUI, which calls SetProgressBar on the same bar.
  if (ProgressBar* bar = _progressBar.Get()) bar->InitProgressBar(*_playerUpgrades);
  EquipSkin();
  UpdateSkinUI();
}

// The listeners capture a bare this, so they must come off before the screen goes; a later tap
// would otherwise call into a destroyed object.
void HeroScreen::OnDestroy() {
  if (PlayerTalents::UI::TalentsPopup* popup = _talentsPopup.Get()) popup->TalentBuyClick().RemoveListener(_buyListener);
  if (Engine::UI::Button* left = _left.Get()) left->OnClick().RemoveListener(_leftListener);
  if (Engine::UI::Button* right = _right.Get()) right->OnClick().RemoveListener(_rightListener);
}

Data::PlayerSkinType HeroScreen::CurrentSkin() const {
  const Data::PlayerHeroesConfig* heroes = _heroesUpgradeConfig.Get();
  if (heroes == nullptr || heroes->SkinOrder.empty()) return Data::PlayerSkinType::Archer;
  // Relies on the index staying inside the order: Init clamps it and the paging methods wrap it.
  return heroes->SkinOrder[static_cast<std::size_t>(_currentSkinIndex)];
}

void HeroScreen::OnShow() { UpdateSkinUI(); }

void HeroScreen::NextSkin() {
  const Data::PlayerHeroesConfig* heroes = _heroesUpgradeConfig.Get();
  if (heroes == nullptr || heroes->SkinOrder.empty()) return;
  // Wraps past the end: with 5 heroes, index 4 becomes 5 % 5 = 0.
  _currentSkinIndex = (_currentSkinIndex + 1) % static_cast<int>(heroes->SkinOrder.size());
  UpdateSkinUI();
  EquipSkin();
}

void HeroScreen::LastSkin() {
  const Data::PlayerHeroesConfig* heroes = _heroesUpgradeConfig.Get();
  if (heroes == nullptr || heroes->SkinOrder.empty()) return;
  const int count = static_cast<int>(heroes->SkinOrder.size());
  // The count is added because % keeps the sign in C++: with 5 heroes, index 0 gives (0 - 1 + 5) %
  // 5 = 4, where -1 % 5 would stay -1.
  _currentSkinIndex = (_currentSkinIndex - 1 + count) % count;
  UpdateSkinUI();
  EquipSkin();
}

// Only asks for the purchase. The screen is redrawn and the popup hidden in OnSuccessBuy, so until
// that is called nothing here changes.
void HeroScreen::TryUpLevel() {
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  // The callback may run after this screen is gone, so it holds a reference it can test and not a
  // bare this.
  const Engine::Ref<HeroScreen> self = this;
  _world->GetPool<BuyLevelSignal>().Add(_world->NewEntity()).OnSuccessBuy = [self] {
    HeroScreen* screen = self.Get();
    if (screen == nullptr) return;
    screen->UpdateSkinUI();
    // Equipping again refreshes the start button and the lock visual, which a first level bought
    // (0 to 1) has just changed.
    screen->EquipSkin();
    if (PlayerTalents::UI::TalentsPopup* popup = screen->_talentsPopup.Get()) popup->Hide();
  };
}

// Applies the lock state, saves the hero shown and signals the change. Without player upgrades it
// does none of this.
void HeroScreen::EquipSkin() {
  if (_playerUpgrades == nullptr) return;
  const Data::PlayerSkinType hero = CurrentSkin();
  const int level = _playerUpgrades->GetHeroesLevel(hero);
  // A hero at level 0 or below counts as locked, the same test that makes UpdateSkinUI write
  // "Locked".
  if (Engine::GameObject* locked = _lockedStartVisual.Get()) locked->SetActive(level <= 0);
  if (Engine::UI::Button* start = _start.Get()) start->SetInteractable(level > 0);
  // Saved before the signal goes out, so the choice is already recorded when something reacts to
  // it.
  Data::PlayerDataSerializer::SaveSkin(hero, _playerUpgrades);
  if (_world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive()) {
    _world->GetPool<Hero::UpdatePlayerSkinSignal>().Add(_world->NewEntity());
  }
}

// Redraws all that depends on the hero shown and equips nothing, so it can be called freely after
// a page, a purchase or a show.
void HeroScreen::UpdateSkinUI() {
  const Data::PlayerHeroesConfig* heroes = _heroesUpgradeConfig.Get();
  if (_playerUpgrades == nullptr || heroes == nullptr) return;
  const Data::PlayerSkinType hero = CurrentSkin();
  std::string name;
  if (Engine::UI::Label* label = _heroName.Get(); label != nullptr && _skinToName.TryGetValue(hero, name)) {
    label->SetText(name);
  }
  const int level = _playerUpgrades->GetHeroesLevel(hero);
  if (Engine::UI::Label* label = _heroLevel.Get()) {
    label->SetText(level <= 0 ? std::string("Locked") : fmt::format("LVL {}", level));
  }
  const auto [cost, rankNeeded] = heroes->GetNextLevelCost(*_playerUpgrades, hero);
  const int rank = heroes->GetCurrentRank();
  const bool rankTooLow = rank < rankNeeded;
  // A rank that is too low reads "Unlock" even for an owned hero: level 3 at rank 2, with rank 4
  // needed and levels left, gives "Unlock" and then "At Rank 4" on the next line.
  std::string text = rankTooLow || level < 1 ? "Unlock" : "Upgrade";
  // The next level is out of reach for now, by rank or because the track has ended, so no price is
  // shown.
  if (rankTooLow || level >= heroes->MaxUpgradeLevel) {
    // The rank suffix brings its own line break; the end of the track reads straight on.
    text += level < heroes->MaxUpgradeLevel ? fmt::format("\nAt Rank {}", rankNeeded) : std::string("In a future");
    ShowMoneyVisual(false);
    // Must follow ShowMoneyVisual(false), which itself sets the available sprite; in the other
    // order a blocked upgrade would look available.
    SetUpgradeAvailable(false, false);
  } else {
    if (Engine::UI::Label* label = _upgradeCost.Get()) label->SetText(fmt::format("{}", cost));
    ShowMoneyVisual(true);
    // Without a wallet the player counts as having 0 coins.
    const int coins = _walletsFacade != nullptr ? _walletsFacade->Player().Amount() : 0;
    // Having exactly the price is enough: 100 coins against a cost of 100 shows the upgrade as
    // available and pulses it.
    SetUpgradeAvailable(coins >= cost, true);
  }
  if (Engine::UI::Label* label = _upgardeText.Get()) label->SetText(text);
  if (HeroStats* stats = _heroStats.Get()) stats->UpdateStats(hero, *_playerUpgrades);
  if (ProgressBar* bar = _progressBar.Get()) bar->SetProgressBar(hero, *_playerUpgrades);
}

// The price and the progression visual take turns: one is shown exactly when the other is hidden.
// Hiding the price also stops the pulse and sets the available sprite, so a caller wanting the
// other sprite must set it afterwards.
void HeroScreen::ShowMoneyVisual(bool show) {
  if (Engine::GameObject* money = _moneyVisual.Get()) money->SetActive(show);
  if (Engine::GameObject* progression = _progressionVisual.Get()) progression->SetActive(!show);
  if (!show) SetUpgradeAvailable(true, false);
}

// Sets the background sprite and the pulse together. The pulse runs only when both flags are true;
// any other pair stops it.
void HeroScreen::SetUpgradeAvailable(bool available, bool animate) {
  if (Engine::UI::Image* back = _upgradeBack.Get()) back->SetSprite(available ? _aviable : _unavailable);
  if (PulseAnimation* pulse = _pulseAnimation.Get()) {
    if (available && animate) {
      // Redraws are frequent, so a pulse already playing is left to run on and is not started
      // over.
      if (!pulse->IsPlaying()) pulse->RunAnimation();
    } else {
      pulse->StopAnimation();
    }
  }
}

void HeroScreen::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_heroesUpgradeConfig", _heroesUpgradeConfig, Engine::Optional);
  visitor.Field("_heroStats", _heroStats, Engine::Optional);
  visitor.Field("_progressBar", _progressBar, Engine::Optional);
  visitor.Field("_lockedStartVisual", _lockedStartVisual, Engine::Optional);
  visitor.Field("_start", _start, Engine::Optional);
  visitor.Field("_left", _left, Engine::Optional);
  visitor.Field("_right", _right, Engine::Optional);
  visitor.Field("_heroName", _heroName, Engine::Optional);
  visitor.Field("_heroLevel", _heroLevel, Engine::Optional);
  visitor.Field("_upgardeText", _upgardeText, Engine::Optional);
  visitor.Field("_upgradeCost", _upgradeCost, Engine::Optional);
  visitor.Field("_moneyVisual", _moneyVisual, Engine::Optional);
  visitor.Field("_progressionVisual", _progressionVisual, Engine::Optional);
  visitor.Field("_upgradeBack", _upgradeBack, Engine::Optional);
  visitor.Field("_aviable", _aviable, Engine::Optional);
  visitor.Field("_unavailable", _unavailable, Engine::Optional);
  visitor.Field("_pulseAnimation", _pulseAnimation, Engine::Optional);
  visitor.Field("_worldCost", _worldCost, Engine::Optional);
  visitor.Field("_talentsPopup", _talentsPopup, Engine::Optional);
  visitor.Field("_skinToName", _skinToName, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
