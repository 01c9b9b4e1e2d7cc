// The level track.
#include "game/screens/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Scheduler.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::PlayerHeroes {

// Fills a track of icons from a hero's upgrade entries and scrolls it to the hero's level.
// InitProgressBar has to run before taps can work: it hooks the icons' callbacks to OpenPopup and
// keeps the upgrades pointer that OpenPopup needs. SetProgressBar pairs icons with entries by
// index, styles them through StatusOf and ends in MoveProgressBar. The upgrades object is
// borrowed, so it must outlive its use here.
void ProgressBar::InitProgressBar(Data::PlayerUpgrades& upgrades) {
  _playerUpgrades = &upgrades;
  for (const Engine::Ref<TalentIcon>& ref : _icons) {
    if (TalentIcon* icon = ref.Get()) {
      icon->TalentButtonClicked = [this](const LevelUpgrade& entry, TalentButtonStatus status) {
        OpenPopup(entry, status);
      };
    }
  }
}

// The icon at index level - 1 is the next step: at level 3, icons 0 and 1 are activated, icon 2 is
// available and icon 3 onward is not.
ProgressBar::TalentButtonStatus ProgressBar::StatusOf(int index, int count, int level) {
  // The last icon of a track shorter than the levels stays lit once the hero is past it.
  if (index < level - 1 || (level == index + 2 && index == count - 1)) return TalentButtonStatus::Activated;
  if (level == index + 1) return TalentButtonStatus::Available;
  return TalentButtonStatus::NotAvailable;
}

void ProgressBar::SetProgressBar(Data::PlayerSkinType hero, Data::PlayerUpgrades& upgrades) {
  const Data::PlayerHeroesConfig* heroes = _heroesConfig.Get();
  const HeroProgressBarConfig* icons = _progressBarConfig.Get();
  if (heroes == nullptr) return;
  const auto it = heroes->HeroesUpgrade.find(hero);
  // A hero without a track leaves the icons and the scroll position as they were.
  if (it == heroes->HeroesUpgrade.end()) return;
  const std::vector<LevelUpgrade>& track = it->second.Upgrades;
  const int level = upgrades.GetHeroesLevel(hero);
  // Both lists are read with the same index, so the shorter one sets the limit: ten entries and
  // eight icons fill eight.
  const int count = static_cast<int>(std::min(track.size(), _icons.size()));
  for (int i = 0; i < count; ++i) {
    TalentIcon* icon = _icons[static_cast<std::size_t>(i)].Get();
    if (icon == nullptr) continue;
    const LevelUpgrade& entry = track[static_cast<std::size_t>(i)];
    const IconTemplate* found = icons != nullptr ? icons->FindTemplate(entry, hero) : nullptr;
    // An entry the icons do not cover is left out rather than shown with another's picture.
    icon->GetGameObject()->SetActive(found != nullptr);
    if (found == nullptr) {
      Engine::Log::Error("ProgressBar: no icon for entry " + std::to_string(i) + " of a hero's track");
      continue;
    }
    icon->SetData(found, i, entry);
    icon->SetIconStatus(StatusOf(i, count, level), false);
  }
  MoveProgressBar(level);
}

void ProgressBar::MoveProgressBar(int level) {
  // Leftover scroll movement would compete with the tween for the bar's position.
  if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
  Engine::UI::RectTransform* bar = _progressBar.Get();
  if (bar == nullptr) return;
  // With icons of 200, level 1 rests at 0 and level 4 moves the bar to y = -600.
  const float target = _iconSize * static_cast<float>(level - 1);
  float y = -target;
  Engine::UI::ScrollRect* scroll = _scrollRect.Get();
  const Engine::UI::RectTransform* content = scroll != nullptr ? scroll->GetContent() : bar;
  const float height = content != nullptr ? content->GetRect().Height() : 0.0f;
  // The move is limited to the content's height with its sign kept: a target of 600 in content 500
  // high ends at -500.
  if (std::abs(target) > height) y = -target < 0.0f ? -height : height;
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // Drops a move still under way from an earlier call, so that only the latest level steers the
  // bar.
  tweens.KillByTarget(bar);
  // The tween callbacks use this handle, and the link check stops them from running on a bar that
  // no longer exists.
  const Engine::Ref<Engine::UI::RectTransform> link = bar;
  tweens
      .To([link] { return link->GetAnchoredPosition(); },
          [link](glm::vec2 position) { link->SetAnchoredPosition(position); },
          glm::vec2(bar->GetAnchoredPosition().x, y), 0.3f)
      .SetUpdate(true)
      .SetTarget(bar)
      .SetLink([link] { return static_cast<bool>(link); });
}

void ProgressBar::OpenPopup(const LevelUpgrade& entry, TalentButtonStatus /*status*/) {
  PlayerTalents::UI::TalentsPopup* popup = _talentsPopup.Get();
  const HeroProgressBarConfig* icons = _progressBarConfig.Get();
  // The upgrades pointer is null until InitProgressBar has run, and the lookup below reads the
  // current skin through it.
  if (popup == nullptr || _playerUpgrades == nullptr) return;
  const IconTemplate* found = icons != nullptr ? icons->FindTemplate(entry, _playerUpgrades->CurrentSkin) : nullptr;
  if (found == nullptr) {
    Engine::Log::Error("ProgressBar: no icon for the tapped entry; its popup stays closed");
    return;
  }
  // The content goes in before Show, so the popup does not open with the previous entry's picture
  // and text.
  popup->SetData(found->AvailableIcon, found->Description, 0);
  popup->Show();
}

void ProgressBar::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_iconSize", _iconSize, Engine::Optional);
  visitor.Field("_progressBar", _progressBar, Engine::Optional);
  visitor.Field("_scrollRect", _scrollRect, Engine::Optional);
  visitor.Field("_heroesConfig", _heroesConfig, Engine::Optional);
  visitor.Field("_progressBarConfig", _progressBarConfig, Engine::Optional);
  visitor.Field("_icons", _icons, Engine::Optional);
  visitor.Field("_talentsPopup", _talentsPopup, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
