// One icon of the hero track or the talent tree: a talent's picture, figure and status, and on a
// rank row the rank mark with its number. A tap tells the owner the entry and its status; the
// owner sets the one listener and decides what opens.
#pragma once

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LevelUpgrade.h"
#include "game/screens/HeroProgressBarConfig.h"

namespace Modules::QX::PlayerTalents::UI {

// Carries what one row of the talent tree shows and remembers: its entry, its place among the
// rows, its status, and the images and sprite names that picture them. TalentsUI fills a talent's
// icon with SetData, then picks a status from Entry(), and then joins it to its neighbours, so the
// data has to come before the styling. A bare rank row gets SetEmptyRank in place of SetData. Taps
// travel back through TalentButtonClicked, which the tree sets once its rows stand.
enum class TalentButtonStatus : int { NotAvailable = 0, Available = 1, Activated = 2 };

class TalentIcon final : public Engine::CloneComponent<TalentIcon, Engine::Behaviour> {
 public:
  using LevelUpgrade = PlayerHeroes::LevelUpgrade;
  using Clicked = std::function<void(const LevelUpgrade&, TalentButtonStatus)>;

  void Awake() override;
  void OnDestroy() override;

  // `iconTemplate` may be null (the content has no icon for the entry): the picture stays empty.
  void SetData(const PlayerHeroes::IconTemplate* iconTemplate, int iconIndex, const LevelUpgrade& entry);
  // The tree works out `isEnoughMoney` only for Available; with the other two statuses it passes
  // false.
  void SetIconStatus(TalentButtonStatus status, bool isEnoughMoney);
  void SetRank(bool isAvailable);
  void SetEmptyRank(int rank);
  // The tree passes minus one row distance times the canvas scale: 300 at scale 0.5 gives -150.
  void SetTalentBackYOffset(float offset);
  // `next` is the following icon of the same list, already filled and styled by the tree.
  void UpdateTalentLine(const TalentIcon& next);
  void UpdateRankTalentLine(const TalentIcon& nextRankTalent);
  void TurnOffTalentLine();
  void TurnOffRankTalentLine();

  TalentButtonStatus Status() const { return _currentStatus; }
  const LevelUpgrade& Entry() const { return _levelUpgrade; }
  // Counts rows from the bottom, rank rows included, so it can differ from the place in the tree's
  // Talents(): after two talents and a rank row, the third talent has index 3, not 2.
  int IconIndex() const { return _iconIndex; }
  Engine::UI::Button* GetButton() const { return _button.Get(); }
  Engine::UI::Label* Description() const { return _description.Get(); }
  Engine::UI::Label* RankNumber() const { return _rankNumberText.Get(); }
  Engine::UI::Image* TalentBack() const { return _talentBack.Get(); }

  // Holds one callable, so an assignment replaces the last. The tree's lambda keeps a raw pointer
  // to the tree, which therefore clears it in OnDestroy.
  Clicked TalentButtonClicked;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  bool IsRankTalent() const { return _levelUpgradeType == PlayerHeroes::LevelUpgradeType::RankUpgrade; }
  void SetRankMark(bool on);

  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<Engine::UI::Image> _upgradeArrow;
  std::string _upgradeAvailable;
  std::string _upgradeUnavailable;
  Engine::Ref<Engine::UI::Image> _lineToTalentImage;
  Engine::Ref<Engine::UI::Image> _talentBack;
  std::string _talentUnavailable;
  std::string _talentAvailable;
  std::string _rankTalentUnavailable;
  std::string _rankTalentAvailable;
  Engine::Ref<Engine::UI::Image> _lineToRankTalentImage;
  Engine::Ref<Engine::UI::Image> _talentIcon;
  Engine::Ref<Engine::UI::Label> _description;
  Engine::Ref<Engine::UI::RectTransform> _rankPosition;
  Engine::Ref<Engine::UI::Image> _rankBack;
  std::string _rankAvailable;
  std::string _rankUnavailable;
  Engine::Ref<Engine::UI::Label> _rankNumberText;
  Engine::Ref<Engine::UI::Image> _rankLine;
  Engine::Ref<Engine::UI::Image> _backgroundShine;
  std::string _rankAvaliableShine;
  std::string _rankUnavaliableShine;
  glm::vec4 _chosenColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 _notChosenColor{0.0f, 0.0f, 0.0f, 1.0f};

  PlayerHeroes::IconTemplate _iconTemplate;
  PlayerHeroes::LevelUpgradeType _levelUpgradeType = PlayerHeroes::LevelUpgradeType::StatsChange;
  LevelUpgrade _levelUpgrade;
  int _iconIndex = 0;
  // An icon not styled yet counts as closed; TalentsUI::OpenPopup opens nothing for this status.
  TalentButtonStatus _currentStatus = TalentButtonStatus::NotAvailable;
  Engine::UI::ListenerId _listener;
};

}  // namespace Modules::QX::PlayerTalents::UI

template <>
struct Engine::EnumNames<Modules::QX::PlayerTalents::UI::TalentButtonStatus> {
  // The numbers repeat the enumerators, so a new status has to be added in both places.
  static constexpr EnumValue Values[] = {{"NotAvailable", 0}, {"Available", 1}, {"Activated", 2}};
};

LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::TalentIcon, "Modules.QX.PlayerTalents.UI.TalentIcon");
