// The get-skin offer's answers.
#include "game/rewarded/GetSkinUI.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/SceneContainer.h"
#include "framework/states/Components.h"
#include "framework/states/StateFactory.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/RewardedButton.h"

namespace Modules::QX::Rewarded {

// Offers a skin and leads every answer to the next level. Init publishes the view on the screen's
// entity and wires the buttons; OnShowScreen tags that entity so the fill system calls
// SetSkinToUnlock, which stores the skin that TryGetSkin later saves. A watched video goes through
// TryGetSkin, while a declined or unshown one goes directly to LoadNextLevel.
void GetSkinUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _entity = screen;
  world.GetPool<GetSkinUIView>().GetOrAdd(screen).View = this;
  // Looked up only when SetPlayerUpgrades has not supplied one before Init.
  if (_playerUpgrades == nullptr) {
    if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(_playerUpgrades);
  }
  if (RewardedButton* button = _rewardedButton.Get()) {
    button->OnRewardShownCall([this] { TryGetSkin(); });
    button->OnRewardNonShownCall([this] { LoadNextLevel(); });
  }
  if (Engine::UI::Button* noThanks = _noThanks.Get()) noThanks->OnClick().AddListener([this] { LoadNextLevel(); });
}

void GetSkinUI::OnShowScreen() {
  // Tagged before the button check, so the skin is filled in even on a screen without a decline
  // button.
  if (_world != nullptr) _world->GetPool<GetSkinUIShownTag>().GetOrAdd(_entity);
  Engine::UI::Button* noThanks = _noThanks.Get();
  if (noThanks == nullptr) return;
  noThanks->GetGameObject()->SetActive(false);
  const float wait = _adsConfig.Get() != nullptr ? _adsConfig.Get()->RewardedConfig.SkinUnlockerWaitBeforeNoThanks : 0.0f;
  // The delayed call may run after the button is gone, so it holds a Ref and tests it then, not a
  // raw pointer.
  const Engine::Ref<Engine::UI::Button> alive(noThanks);
  Engine::Tween::Default().DelayedCall(
      wait,
      [alive] {
        if (Engine::UI::Button* button = alive.Get()) button->GetGameObject()->SetActive(true);
      },
      true);
}

// Remembers the skin even if it has no picture, so a watched video still saves it. All pictures
// are switched off first, which clears the one left by an earlier call.
void GetSkinUI::SetSkinToUnlock(Data::PlayerSkinType skin) {
  _toUnlock = skin;
  for (auto& [type, picture] : _skin) {
    if (Engine::GameObject* object = picture.Get()) object->SetActive(false);
  }
  const auto found = _skin.find(skin);
  if (found == _skin.end()) return;
  if (Engine::GameObject* object = found->second.Get()) object->SetActive(true);
}

// The skin is saved before the next level is requested, so the new state is created after the save
// call.
void GetSkinUI::TryGetSkin() {
  Data::PlayerDataSerializer::SaveSkin(_toUnlock, _playerUpgrades);
  LoadNextLevel();
}

// The state is created only in a world that still exists and is alive; the click sound does not
// depend on that.
void GetSkinUI::LoadNextLevel() {
  if (_world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive()) {
    States::StateFactory::CreateState<States::NextLevelState>(*_world);
  }
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
}

void GetSkinUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_skin", _skin, Engine::Optional);
  visitor.Field("_rewardedButton", _rewardedButton, Engine::Optional);
  visitor.Field("_noThanks", _noThanks, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
