// The talents screen's tree: the main talents and the rank rows with their rank talents, rank 1
// at the bottom, built once when the screen is made and restyled on every showing and purchase.
// A main talent needs its rank and the one before it; a rank talent also needs every main
// talent of the lower ranks while main talents remain. A tap opens the popup, whose buy button
// asks for the purchase.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/screens/HeroProgressBarConfig.h"
#include "game/screens/TalentIcon.h"
#include "game/screens/TalentsPopup.h"

namespace Modules::Currency {
class WalletsFacade;
}

namespace Modules::QX::PlayerTalents::UI {

class TalentsUI final : public Engine::CloneComponent<TalentsUI, UICore::AUIEntity> {
 public:
  using LevelUpgrade = PlayerHeroes::LevelUpgrade;
  using LevelUpgradeType = PlayerHeroes::LevelUpgradeType;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;
  // Bound to the screen's show event.
  void ShowView();
  void UpdateView();
  void UpdateTalents(LevelUpgradeType type);
  void OpenPopup(const LevelUpgrade& entry, TalentButtonStatus status);
  void TryBuyTalent();
  TalentIcon* GetFirstIcon() const { return _talents.empty() ? nullptr : _talents.front().Get(); }

  const std::vector<Engine::Ref<TalentIcon>>& Talents() const { return _talents; }
  const std::vector<Engine::Ref<TalentIcon>>& RankTalents() const { return _rankTalents; }
  const std::vector<Engine::Ref<TalentIcon>>& Ranks() const { return _ranks; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  TalentIcon* MakeIcon(int index);
  void Style(int index, int saved, int savedRank, TalentIcon& icon) const;
  void UpdateRankTalents();
  void MoveScrollRect(int iconIndex);
  int Coins() const;

  Engine::Ref<TalentIcon> _iconPrefab;
  Engine::Ref<Engine::UI::RectTransform> _contentRoot;
  float _iconsVerticalDistance = 300.0f;
  Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
  Engine::Ref<Engine::UI::RectTransform> _content;
  Engine::Ref<PlayerHeroes::HeroProgressBarConfig> _progressBarConfig;
  Engine::Ref<Data::PlayerHeroesConfig> _playerHeroesConfig;
  Engine::Ref<TalentsPopup> _talentsPopup;

  Engine::Ecs::World* _world = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  float _scaleFactor = 1.0f;
  LevelUpgradeType _openedTalentType = LevelUpgradeType::StatsChange;
  std::vector<Engine::Ref<TalentIcon>> _talents;
  std::vector<Engine::Ref<TalentIcon>> _rankTalents;
  std::vector<Engine::Ref<TalentIcon>> _ranks;
  Engine::UI::ListenerId _buyListener;
};

// On its own entity: a talents tree, which the round's payout refreshes.
struct TalentsView {
  Engine::Ref<TalentsUI> View;
};

}  // namespace Modules::QX::PlayerTalents::UI

LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::TalentsUI, "Modules.QX.PlayerTalents.UI.TalentsUI");
LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::TalentsView, "Modules.QX.PlayerTalents.UI.TalentsView");
