// The hero screen's level track: one icon per entry of the shown hero's track, styled by the
// hero's level, scrolled so that the next step is in view. A tap on an icon opens the popup.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/screens/HeroProgressBarConfig.h"
#include "game/screens/TalentIcon.h"
#include "game/screens/TalentsPopup.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerHeroes {

class ProgressBar final : public Engine::CloneComponent<ProgressBar, Engine::Behaviour> {
 public:
  using TalentIcon = PlayerTalents::UI::TalentIcon;
  using TalentButtonStatus = PlayerTalents::UI::TalentButtonStatus;

  void InitProgressBar(Data::PlayerUpgrades& upgrades);
  void SetProgressBar(Data::PlayerSkinType hero, Data::PlayerUpgrades& upgrades);
  void MoveProgressBar(int level);
  void OpenPopup(const LevelUpgrade& entry, TalentButtonStatus status);
  // The status of track icon `index` of `count` shown for a hero at `level`.
  static TalentButtonStatus StatusOf(int index, int count, int level);

  TalentIcon* Icon(std::size_t index) const { return index < _icons.size() ? _icons[index].Get() : nullptr; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  float _iconSize = 200.0f;
  Engine::Ref<Engine::UI::RectTransform> _progressBar;
  Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
  Engine::Ref<Data::PlayerHeroesConfig> _heroesConfig;
  Engine::Ref<HeroProgressBarConfig> _progressBarConfig;
  std::vector<Engine::Ref<TalentIcon>> _icons;
  Engine::Ref<PlayerTalents::UI::TalentsPopup> _talentsPopup;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::ProgressBar, "Modules.QX.PlayerHeroes.ProgressBar");
