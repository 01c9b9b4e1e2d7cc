// The talents tree.
#include "game/screens/TalentsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "game/meta/Components.h"

namespace Modules::QX::PlayerTalents::UI {

namespace {

// Lays out the talent tree as equally spaced rows and keeps their look in step with the saved
// progress. Init builds the rows once, in rank order, and fills three lists that the later
// refreshes index by the saved last-bought positions. A tap goes through OpenPopup, which
// remembers the entry's type; the buy click then makes TryBuyTalent post a signal with a callback,
// and that callback returns to UpdateTalents. Progress is read afresh from the heroes config on
// each refresh, never changed here.
constexpr float ScrollSeconds = 0.3f;

// Gives null outside the list, so callers may ask for the entry before the first or after the last
// without a check of their own.
TalentIcon* At(const std::vector<Engine::Ref<TalentIcon>>& icons, int index) {
  return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

// Walks both lists once: `t` counts main talents, `c` rank talents and `index` rows. Both lists
// must be sorted by RankToUpgrade, since neither counter turns back. With main talents of ranks 1,
// 1, 2 and MaxRank 2, the rows from the bottom are talent, talent, rank 1, talent, rank 2.
void TalentsUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  world.GetPool<TalentsView>().Add(world.NewEntity()).View = this;
  if (Container::AppContainer* app = Container::AppContainer::Instance()) app->SafeGetComponent(_wallets);
  if (TalentsPopup* popup = _talentsPopup.Get()) {
    _buyListener = popup->TalentBuyClick().AddListener([this] { TryBuyTalent(); });
  }
  // The scale is used only for the rank talents' background offset and stays 1 without a canvas.
  if (Engine::UI::Canvas* canvas = GetGameObject()->GetComponentInParent<Engine::UI::Canvas>()) {
    _scaleFactor = canvas->GetGameObject()->GetTransform().GetLocalScale().x;
  }
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  Engine::UI::RectTransform* root = _contentRoot.Get();
  // The lists stay empty after this return, which the refreshes bear: At then gives null and the
  // loops do nothing.
  if (heroes == nullptr || root == nullptr || _iconPrefab.Get() == nullptr) return;
  // The two LastBought values are positions, not counts: 2 means that entries 0 to 2 are owned.
  const int savedRank = heroes->GetCurrentRank();
  const int savedMain = heroes->LastBoughtTalentIndex();
  const int savedRankTalent = heroes->LastBoughtRankTalentIndex();
  const std::vector<LevelUpgrade>& talents = heroes->Talents.Upgrades;
  const std::vector<LevelUpgrade>& rankTalents = heroes->RankTalents.Upgrades;

  // Rank talents sit on the rank rows and add no height of their own: three main talents and two
  // ranks make 5 rows, 1500 at a distance of 300.
  const float height = _iconsVerticalDistance * static_cast<float>(talents.size() + std::max(heroes->MaxRank, 0));
  root->SetSizeDelta({root->GetSizeDelta().x, height});
  root->SetAnchoredPosition({0.0f, height * 0.5f});
  // The scrolled content spans the whole tree, so that the scroll clamp measures the tree.
  if (Engine::UI::RectTransform* content = _content.Get()) content->SetSizeDelta({content->GetSizeDelta().x, height});

  int index = 0;
  std::size_t t = 0;
  std::size_t c = 0;
  for (int rank = 1; rank <= heroes->MaxRank; ++rank) {
    // Takes in the talents that this rank opens, so they stand below its row. A talent that needs
    // more than MaxRank gets no icon.
    while (t < talents.size() && talents[t].RankToUpgrade <= rank) {
      TalentIcon* icon = MakeIcon(index);
      if (icon == nullptr) return;
      const PlayerHeroes::IconTemplate* found = _progressBarConfig ? _progressBarConfig->FindTemplate(talents[t]) : nullptr;
      if (found == nullptr) Engine::Log::Error("TalentsUI: no icon for main talent " + std::to_string(t));
      // Has to come before Style, which reads the needed rank and the price from the icon's entry.
      icon->SetData(found, index, talents[t]);
      _talents.emplace_back(icon);
      Style(static_cast<int>(t), savedMain, savedRank, *icon);
      // The new icon is already in the list, so the one before it is at size - 2; for the first
      // icon that is -1 and At gives null.
      if (TalentIcon* previous = At(_talents, static_cast<int>(_talents.size()) - 2)) previous->UpdateTalentLine(*icon);
      if (t + 1 == talents.size()) icon->TurnOffTalentLine();
      ++index;
      ++t;
    }
    TalentIcon* row = MakeIcon(index);
    if (row == nullptr) return;
    // An empty rank list has no entry to compare; a list that ran out has no row left here.
    if (c < rankTalents.size() && rankTalents[c].RankToUpgrade == rank) {
      const PlayerHeroes::IconTemplate* found = _progressBarConfig ? _progressBarConfig->FindTemplate(rankTalents[c]) : nullptr;
      if (found == nullptr) Engine::Log::Error("TalentsUI: no icon for rank talent " + std::to_string(c));
      row->SetData(found, index, rankTalents[c]);
      row->SetTalentBackYOffset(-_scaleFactor * _iconsVerticalDistance);
      _rankTalents.emplace_back(row);
      Style(static_cast<int>(c), savedRankTalent, savedRank, *row);
      if (TalentIcon* previous = At(_rankTalents, static_cast<int>(_rankTalents.size()) - 2)) {
        previous->UpdateTalentLine(*row);
      }
      if (c + 1 == rankTalents.size()) row->TurnOffTalentLine();
      // The last main talent placed so far carries the line to this rank's talent.
      if (!_talents.empty()) _talents.back()->UpdateRankTalentLine(*row);
      ++c;
    } else {
      row->SetEmptyRank(rank);
    }
    // Rank rows go in here with or without a talent, so `_ranks[i]` is the row of rank i + 1, and
    // a rank talent's icon stands in two lists.
    _ranks.emplace_back(row);
    row->SetRank(rank <= savedRank);
    row->TurnOffRankTalentLine();
    ++index;
  }
  // The checks in the loop miss a list whose last entries need more than MaxRank; here the last
  // icon really placed loses its lines in any case.
  for (TalentIcon* last : {_rankTalents.empty() ? nullptr : _rankTalents.back().Get(),
                           _talents.empty() ? nullptr : _talents.back().Get()}) {
    if (last == nullptr) continue;
    last->TurnOffTalentLine();
    last->TurnOffRankTalentLine();
  }
  // Bare rank rows are in neither list and so get no callback.
  for (const auto* list : {&_talents, &_rankTalents}) {
    for (const Engine::Ref<TalentIcon>& ref : *list) {
      ref->TalentButtonClicked = [this](const LevelUpgrade& entry, TalentButtonStatus status) { OpenPopup(entry, status); };
    }
  }
  // Style knows nothing of the tie between rank talents and main talents. This pass applies it and
  // scrolls to the last owned talent.
  UpdateTalents(LevelUpgradeType::StatsChange);
}

// Needs the prefab and the content root, which Init has checked. Row 3 at a distance of 300 lands
// at y 900. The result is null when the copy has no TalentIcon.
TalentIcon* TalentsUI::MakeIcon(int index) {
  Engine::GameObject& copy = Engine::Instantiate(*_iconPrefab->GetGameObject(), &_contentRoot->GetGameObject()->GetTransform());
  copy.SetName("Row" + std::to_string(index));
  if (auto* rect = copy.GetComponent<Engine::UI::RectTransform>()) {
    rect->SetAnchoredPosition({0.0f, static_cast<float>(index) * _iconsVerticalDistance});
  }
  return copy.GetComponent<TalentIcon>();
}

// The icons' callbacks and the popup's listener hold a raw `this`, so they must be gone before the
// tree is. Icons already destroyed are skipped.
void TalentsUI::OnDestroy() {
  for (const auto* list : {&_talents, &_rankTalents}) {
    for (const Engine::Ref<TalentIcon>& ref : *list) {
      if (TalentIcon* icon = ref.Get()) icon->TalentButtonClicked = nullptr;
    }
  }
  if (TalentsPopup* popup = _talentsPopup.Get()) popup->TalentBuyClick().RemoveListener(_buyListener);
  if (Engine::UI::RectTransform* content = _content.Get()) Engine::Tween::Default().KillByTarget(content);
}

// Without a wallet the player counts as having 0 coins, so only free entries look affordable.
int TalentsUI::Coins() const { return _wallets != nullptr ? _wallets->Player().Amount() : 0; }

// Entries open strictly in order. With `saved` 2 and rank 3, entries 0 to 2 are Activated, entry 3
// is Available if it needs rank 3 or less, and entry 4 stays NotAvailable whatever its rank.
void TalentsUI::Style(int index, int saved, int savedRank, TalentIcon& icon) const {
  const LevelUpgrade& entry = icon.Entry();
  if (index <= saved) {
    icon.SetIconStatus(TalentButtonStatus::Activated, false);
  } else if (index == saved + 1 && savedRank >= entry.RankToUpgrade) {
    // Too few coins change only the flag. The status is still Available, so a tap opens the popup
    // with its buy button.
    icon.SetIconStatus(TalentButtonStatus::Available, entry.MoneyCost <= Coins());
  } else {
    icon.SetIconStatus(TalentButtonStatus::NotAvailable, false);
  }
}

void TalentsUI::ShowView() {
  // Exists is asked first because it takes only the pointer; IsAlive has to go through it.
  if (_world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive()) {
    _world->GetPool<Components::TalentsShownTag>().Add(_world->NewEntity());
  }
  UpdateView();
}

void TalentsUI::UpdateView() {
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  if (heroes == nullptr) return;
  const int rank = heroes->GetCurrentRank();
  // Rank 3 marks rows 0 to 2. Marks are only switched on here, never off.
  for (int i = 0; i < rank && i < static_cast<int>(_ranks.size()); ++i) _ranks[static_cast<std::size_t>(i)]->SetRank(true);
  UpdateTalents(LevelUpgradeType::StatsChange);
}

// `type` tells what was bought: a rank purchase leaves the main talents as they are and goes
// straight to the rank talents. Only the last owned icon and the one after it are restyled, which
// relies on the saved position moving by at most one between passes.
void TalentsUI::UpdateTalents(LevelUpgradeType type) {
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  if (heroes == nullptr) return;
  if (type != LevelUpgradeType::RankUpgrade) {
    if (TalentsPopup* popup = _talentsPopup.Get()) popup->Hide();
    const int m = heroes->LastBoughtTalentIndex();
    if (TalentIcon* owned = At(_talents, m)) {
      owned->SetIconStatus(TalentButtonStatus::Activated, false);
      MoveScrollRect(owned->IconIndex());
    }
    if (TalentIcon* next = At(_talents, m + 1)) Style(m + 1, m, heroes->GetCurrentRank(), *next);
    // With every main talent bought the rank talents are restyled too, so that they open by
    // rank and price alone from then on rather than keep their earlier look.
  }
  UpdateRankTalents();
}

// Runs after either kind of purchase, since a main talent can open the next rank talent.
void TalentsUI::UpdateRankTalents() {
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  if (heroes == nullptr) return;
  if (TalentsPopup* popup = _talentsPopup.Get()) popup->Hide();
  if (_rankTalents.empty()) return;
  const int k = heroes->LastBoughtRankTalentIndex();
  if (TalentIcon* owned = At(_rankTalents, k)) owned->SetIconStatus(TalentButtonStatus::Activated, false);
  TalentIcon* next = At(_rankTalents, k + 1);
  if (next == nullptr) return;
  const int m = heroes->LastBoughtTalentIndex();
  if (TalentIcon* owned = At(_talents, m)) MoveScrollRect(owned->IconIndex());
  const TalentIcon* nextMain = At(_talents, m + 1);
  // While main talents remain, a rank talent opens only if it needs a lower rank than the next
  // main one. If that one needs rank 3, the rank 2 talent goes on to Style, while those of rank 3
  // and above stay closed.
  if (nextMain != nullptr && next->Entry().RankToUpgrade >= nextMain->Entry().RankToUpgrade) {
    next->SetIconStatus(TalentButtonStatus::NotAvailable, false);
  } else {
    Style(k + 1, k, heroes->GetCurrentRank(), *next);
  }
}

// Keeps the entry's type because the popup's buy click carries no arguments, and TryBuyTalent
// needs it.
void TalentsUI::OpenPopup(const LevelUpgrade& entry, TalentButtonStatus status) {
  _openedTalentType = entry.Type;
  TalentsPopup* popup = _talentsPopup.Get();
  if (popup == nullptr || status == TalentButtonStatus::NotAvailable) return;
  const PlayerHeroes::IconTemplate* found = _progressBarConfig ? _progressBarConfig->FindTemplate(entry) : nullptr;
  if (found == nullptr) {
    Engine::Log::Error("TalentsUI: no icon for the tapped talent; its popup stays closed");
    return;
  }
  popup->SetData(found->AvailableIcon, found->Description, entry.MoneyCost);
  // Anything else that gets this far is Activated, already owned, so its popup has nothing to
  // sell.
  if (status == TalentButtonStatus::Available) {
    popup->Show();
  } else {
    popup->ShowWithoutButton();
  }
}

// Only asks for the purchase: neither coins nor progress are checked or changed here, and the
// icons wait for OnSuccessBuy.
void TalentsUI::TryBuyTalent() {
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  // The callback may run after the tree is gone, so it holds a handle and tests it instead of
  // capturing `this`.
  const Engine::Ref<TalentsUI> self = this;
  auto& signal = _world->GetPool<Components::BuyTalentSignal>().Add(_world->NewEntity());
  signal.Type = _openedTalentType;
  signal.OnSuccessBuy = [self](LevelUpgradeType type) {
    if (TalentsUI* ui = self.Get()) ui->UpdateTalents(type);
  };
}

// Jumps to one row short of the target, then glides the last row. Row 5 at a distance of 300 gives
// d = 1200, turned to -1200 since the content moves down to show higher rows; it starts at -900
// and ends at -1200.
void TalentsUI::MoveScrollRect(int iconIndex) {
  if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
  Engine::UI::RectTransform* content = _content.Get();
  // Rows 0 and 1 cause no move, though the scroll's own motion has been stopped by now.
  if (iconIndex <= 1 || content == nullptr) return;
  float d = _iconsVerticalDistance * static_cast<float>(iconIndex - 1);
  const float height = content->GetRect().Height();
  // Keeps the target within the content's height: with 1500, row 7 asks for 1800 and gets -1500.
  if (std::abs(d) > height) {
    d = d > 0.0f ? -height : height;
  } else {
    d = -d;
  }
  const float sign = d >= 0.0f ? 1.0f : -1.0f;
  const float x = content->GetAnchoredPosition().x;
  content->SetAnchoredPosition({x, d - _iconsVerticalDistance * sign});
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // Two scroll tweens on the same content would both write its position.
  tweens.KillByTarget(content);
  const Engine::Ref<Engine::UI::RectTransform> link = content;
  tweens
      .To([link] { return link->GetAnchoredPosition(); },
          [link](glm::vec2 position) { link->SetAnchoredPosition(position); }, glm::vec2(x, d), ScrollSeconds)
      .SetUpdate(true)
      .SetTarget(content)
      .SetLink([link] { return static_cast<bool>(link); });
}

void TalentsUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // The fields are all optional. Without the prefab, the root or the heroes config no tree is
  // built; the other references are tested where they are used.
  visitor.Field("_iconPrefab", _iconPrefab, Engine::Optional);
  visitor.Field("_contentRoot", _contentRoot, Engine::Optional);
  visitor.Field("_iconsVerticalDistance", _iconsVerticalDistance, Engine::Optional);
  visitor.Field("_scrollRect", _scrollRect, Engine::Optional);
  visitor.Field("_content", _content, Engine::Optional);
  visitor.Field("_progressBarConfig", _progressBarConfig, Engine::Optional);
  visitor.Field("_playerHeroesConfig", _playerHeroesConfig, Engine::Optional);
  visitor.Field("_talentsPopup", _talentsPopup, Engine::Optional);
}

}  // namespace Modules::QX::PlayerTalents::UI
