// The chest game's visit.
#include "game/rewarded/ChestMiniGameUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/AppContainer.h"
#include "framework/container/SceneContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/SDKWrapper.h"
#include "game/rewarded/ChestButton.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/KeyWalletUI.h"
#include "game/rewarded/RewardedButton.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Rewarded {

using Data::PlayerDataSerializer;

// Runs a visit to the chest game. Init registers the view, finds the wallets and wires the
// buttons; OnShowScreen then resets the visit's counters, chests and buttons. Each accepted press
// spends a stored key and raises a ChestButtonPressedSignal, and the amount comes back later
// through the chest's call to GiveMoney. The last key brings up the video offer and starts the
// timer by which Update reveals the decline, while GetKeys refills the keys and stops that timer.
void ChestMiniGameUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  world.GetPool<ChestMiniGameUIView>().GetOrAdd(screen).View = this;
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(_playerUpgrades);
  if (Container::AppContainer* app = Container::AppContainer::Instance()) app->SafeGetComponent(_wallets);
  if (RewardedButton* getKeys = _getKeys.Get()) getKeys->OnRewardShownCall([this] { GetKeys(); });
  for (Engine::UI::Button* button : {_noThnaks.Get(), _continue.Get()}) {
    if (button != nullptr) button->OnClick().AddListener([this] { HideScreen(); });
  }
  for (const auto& ref : _chest) {
    if (ChestButton* chest = ref.Get()) {
      chest->SetParent(this);
      chest->ResetState();
    }
  }
}

void ChestMiniGameUI::OnShowScreen() {
  ShowGetKeys(false);
  Show(_noThnaks.Get(), false);
  _timer = IdleTimer;
  Show(_continue.Get(), false);
  // Chests pay into the round-reward wallet, not this one, so the figure starts at the player's
  // amount and GiveMoney adds each win to it.
  _money = _wallets != nullptr ? _wallets->Player().Amount() : 0;
  ShowMoney();
  if (Engine::UI::Label* text = _getKeysText.Get()) text->SetText("GET +3");
  _numberOfChestOpened = 0;
  for (const auto& ref : _chest) {
    if (ChestButton* chest = ref.Get()) chest->ResetState();
  }
  if (KeyWalletUI* wallet = _keyWallet.Get()) wallet->OnShowScreen(false);
}

void ChestMiniGameUI::OnChestClicked(ChestButton* chest) {
  const int keys = PlayerDataSerializer::GetKeys();
  if (keys <= 0 || chest == nullptr || _world == nullptr) return;
  // Two presses before the next frame would otherwise both spend a key on the one chest.
  chest->Take();
  if (KeyWalletUI* wallet = _keyWallet.Get()) wallet->RemoveKey();
  ++_numberOfChestOpened;
  // Worked out from the count read at the top: with 3 keys, 2 are left and the label reads GET +1;
  // with 1 key, 0 are left and it reads GET +3.
  const int left = std::clamp(keys - 1, 0, KeysForVideo);
  if (Engine::UI::Label* text = _getKeysText.Get()) text->SetText("GET +{0}", KeysForVideo - left);
  PlayerDataSerializer::SaveKeys(left);
  // Tested before the last key, so a ninth chest opened with the last key brings no further video
  // offer.
  if (_numberOfChestOpened >= ChestsPerVisit) {
    ShowGetKeys(false);
    Show(_noThnaks.Get(), false);
    Show(_continue.Get(), true);
  } else if (keys == 1) {
    ShowGetKeys(true);
    if (RewardedButton* getKeys = _getKeys.Get()) Flow::SDKWrapper::NotifyRewardedOpportunity(getKeys->GetPlacementName());
    // Without the config the wait is 0, which does not count as idle, so the next Update shows the
    // decline.
    _timer = _adsConfig.Get() != nullptr ? _adsConfig.Get()->RewardedConfig.ChestWaitBeforeNoThanks : 0.0f;
  }
  _world->GetPool<ChestButtonPressedSignal>().Add(_world->NewEntity()).Chest = chest;
}

// Sets the keys to three instead of adding three. The visit's chest count stays, so a visit begun
// with three keys reaches the ninth chest after two videos.
void ChestMiniGameUI::GetKeys() {
  PlayerDataSerializer::SaveKeys(KeysForVideo);
  if (Engine::UI::Label* text = _getKeysText.Get()) text->SetText("GET +0");
  if (KeyWalletUI* wallet = _keyWallet.Get()) wallet->OnShowScreen(false);
  ShowGetKeys(false);
  Show(_noThnaks.Get(), false);
  // Stops a running wait, or the decline would reappear while there are keys to use.
  _timer = IdleTimer;
}

void ChestMiniGameUI::HideScreen() {
  PlayerDataSerializer::SaveKeys(0);
  // Exists is asked with the bare pointer before IsAlive is called through it, as the world may be
  // gone by then.
  if (_world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive()) {
    Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::RoundCompleted);
  }
}

void ChestMiniGameUI::GiveMoney(int value) {
  _money += value;
  ShowMoney();
  Engine::UI::Label* label = _wallet.Get();
  if (label == nullptr) return;
  Engine::Transform& transform = label->GetGameObject()->GetTransform();
  // A punch still running is ended and the scale put back to 1, or quick wins would start the next
  // punch from a stretched label.
  Engine::Tween::Default().KillByTarget(label);
  transform.SetLocalScale(glm::vec3(1.0f));
  const Engine::Ref<Engine::UI::Label> alive(label);
  Engine::Tween::Default()
      .Punch([&transform] { return transform.GetLocalScale(); },
             [&transform](glm::vec3 scale) { transform.SetLocalScale(scale); }, glm::vec3(0.5f), 0.2f, 10, 1.0f)
      .SetTarget(label)
      .SetLink([alive] { return alive.Get() != nullptr; });
}

void ChestMiniGameUI::Update() {
  // Any negative value counts as idle, not just IdleTimer.
  if (_timer < 0.0f) return;
  _timer -= Engine::Time::DeltaTime();
  if (_timer > 0.0f) return;
  Show(_noThnaks.Get(), true);
  // Without this, a wait that ended at exactly 0 would pass the check above again in the next
  // frame.
  _timer = IdleTimer;
}

void ChestMiniGameUI::Show(Engine::UI::Button* button, bool shown) {
  if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

void ChestMiniGameUI::ShowGetKeys(bool shown) {
  if (RewardedButton* getKeys = _getKeys.Get()) getKeys->GetGameObject()->SetActive(shown);
}

void ChestMiniGameUI::ShowMoney() {
  if (Engine::UI::Label* label = _wallet.Get()) label->SetText("{0}", _money);
}

void ChestMiniGameUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_chest", _chest, Engine::Optional);
  visitor.Field("_getKeys", _getKeys, Engine::Optional);
  visitor.Field("_getKeysText", _getKeysText, Engine::Optional);
  visitor.Field("_noThnaks", _noThnaks, Engine::Optional);
  visitor.Field("_keyWallet", _keyWallet, Engine::Optional);
  visitor.Field("_continue", _continue, Engine::Optional);
  visitor.Field("_wallet", _wallet, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
