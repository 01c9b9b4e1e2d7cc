// The get-skin offer: in place of the next level, a hero skin for a video. A watched video makes
// the skin the hero's; either way the next level follows. The decline button shows after a wait
// in real time.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "framework/uicore/AUIEntity.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Rewarded {

class RewardedButton;

class GetSkinUI final : public Engine::CloneComponent<GetSkinUI, UICore::AUIEntity> {
 public:
  struct SkinPictures : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, Engine::Ref<Engine::GameObject>> {};

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // For the screen's show event.
  void OnShowScreen();
  // Only this skin's picture shows; a skin without a picture shows none.
  void SetSkinToUnlock(Data::PlayerSkinType skin);
  void TryGetSkin();
  void LoadNextLevel();

  Data::PlayerSkinType ToUnlock() const { return _toUnlock; }
  void SetPlayerUpgrades(Data::PlayerUpgrades* upgrades) { _playerUpgrades = upgrades; }
  SkinPictures& Pictures() { return _skin; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Data::AdsConfig> _adsConfig;
  SkinPictures _skin;
  Engine::Ref<RewardedButton> _rewardedButton;
  Engine::Ref<Engine::UI::Button> _noThanks;
  Data::PlayerSkinType _toUnlock = Data::PlayerSkinType::Archer;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Entity _entity = Engine::Ecs::NullEntity;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::GetSkinUI, "Modules.QX.Rewarded.GetSkinUI");
