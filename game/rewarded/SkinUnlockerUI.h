// The skin-unlocker widget of the roulette screen: the picture of the next hero skin to be won,
// filled to the stored progress, with a percentage. Nothing in the game adds progress yet: the
// operations that store it (a round's progress, the move to the next skin) have no caller.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class AdsConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Rewarded {

class SkinUnlockerUI final : public Engine::CloneComponent<SkinUnlockerUI, Engine::Behaviour> {
 public:
  static constexpr std::string_view ProgressKey = "qx_reward_skin_unlocker_progress";
  static constexpr std::string_view IndexKey = "qx_reward_skin_unlocker_index";

  struct SkinElements {
    Engine::Ref<Engine::GameObject> Root;
    Engine::Ref<Engine::UI::Image> Fill;
    void VisitFields(Engine::FieldVisitor& v) {
      v.Field("Root", Root, Engine::Optional);
      v.Field("Fill", Fill, Engine::Optional);
    }
  };
  struct SkinUI : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, SkinElements> {};

  // The skin after the stored index (skipping the hero's own skin), at the stored progress.
  void Init(const Data::AdsConfig& config);
  void UpdateSkin();
  void UpdateProgressText();
  // Adds to the stored progress and fills the picture to it; true once it is full.
  bool UpdateProgress(float add);
  // The next skin of the list (past the hero's own), from no progress; both stored.
  void SetupNewSkin(const Data::AdsConfig& config);
  bool IsPlayerSkinEqualSkinIndex(const Data::AdsConfig& config) const;
  Data::PlayerSkinType SkinToUnlock() const { return _currentSkin; }
  float CurrentProgress() const { return _currentProgress; }

  void SetProgressText(Engine::UI::Label* label) { _progress = label; }
  void SetPlayerUpgrades(Data::PlayerUpgrades* upgrades) { _playerUpgrades = upgrades; }
  SkinUI& Skins() { return _skin; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Data::PlayerSkinType CurrentHeroSkin() const;

  Engine::Ref<Engine::UI::Label> _progress;
  SkinUI _skin;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Data::PlayerSkinType _currentSkin = Data::PlayerSkinType::Archer;
  float _currentProgress = 0.0f;
  int _skinIndex = 0;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::SkinUnlockerUI, "Modules.QX.Rewarded.SkinUnlockerUI");
