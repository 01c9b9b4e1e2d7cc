// The bot's shopping.
#include "app/bot/BotShopping.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "game/screens/HeroScreen.h"
#include "game/screens/ScreenIds.h"
#include "game/screens/TalentsUI.h"

namespace Lanternfold::Bot {

namespace {

using Modules::QX::Screens::HeroesScreenID;
using Modules::QX::Screens::Layers;
using Modules::QX::Screens::MainScreens;
using Modules::QX::Screens::PanelLayer;

constexpr int MainLayer = static_cast<int>(Layers::MainLayer);
constexpr int TalentsScreenID = static_cast<int>(MainScreens::Talents);

// A missing container or wallet counts as zero coins, so only talents that cost nothing would pass
// the price check.
int Coins() {
  Modules::Currency::WalletsFacade* wallets = nullptr;
  Modules::Container::AppContainer* app = Modules::Container::AppContainer::Instance();
  if (app == nullptr || !app->SafeGetComponent(wallets) || wallets == nullptr) return 0;
  return wallets->Player().Amount();
}

bool Shown(const Engine::GameObject& screen, std::string_view path) {
  const Engine::Transform* found = screen.GetTransform().Find(path);
  return found != nullptr && found->GetGameObject().IsActiveInHierarchy();
}

}  // namespace

// Acts on the change from outside the lobby to inside it, so _inLobby must be kept up to date on
// every call, shopping or not.
void BotShopping::Watch(BotView& view) {
  // The shops belong to the lobby: going to them and back is one visit.
  const bool lobby =
      view.ShownRoot(static_cast<int>(Layers::PanelLayer), static_cast<int>(PanelLayer::Panel)) != nullptr ||
      view.ShownRoot(MainLayer, HeroesScreenID) != nullptr || view.ShownRoot(MainLayer, TalentsScreenID) != nullptr;
  if (lobby && !_inLobby) {
    ++_visits;
    // With VisitEvery at 3 the errand starts on visits 1, 4, 7 and so on. A visit that finds an
    // errand still running is counted but does not restart it.
    if (_stage == Stage::None && _visits % VisitEvery == 1) Enter(Stage::OpenHeroes);
  }
  _inLobby = lobby;
}

// The stage moves on by which screen is shown, not by which tap was made: a tap on the Heroes
// button that has no effect is simply named again.
bool BotShopping::Next(BotView& view, TapTarget& out) {
  const Engine::GameObject* panel =
      view.ShownRoot(static_cast<int>(Layers::PanelLayer), static_cast<int>(PanelLayer::Panel));
  const Engine::GameObject* heroes = view.ShownRoot(MainLayer, HeroesScreenID);
  const Engine::GameObject* talents = view.ShownRoot(MainLayer, TalentsScreenID);
  switch (_stage) {
    case Stage::None:
      return false;
    case Stage::OpenHeroes:
      if (heroes != nullptr) {
        Enter(Stage::Heroes);
        // Enter has just set _taps to zero, so each shop screen starts with its full allowance.
        return OnHeroes(view, *heroes, out);
      }
      return panel != nullptr && BotView::TargetAt(*panel, "HeroesButton", out);
    case Stage::Heroes:
      if (heroes != nullptr) return OnHeroes(view, *heroes, out);
      // The hero screen has closed. With the lobby panel up the talents come next, and the single
      // call below names their button in this same frame; without the panel the errand ends.
      Enter(panel != nullptr ? Stage::OpenTalents : Stage::None);
      return _stage != Stage::None && Next(view, out);
    case Stage::OpenTalents:
      if (talents != nullptr) {
        Enter(Stage::Talents);
        return OnTalents(view, *talents, out);
      }
      return panel != nullptr && BotView::TargetAt(*panel, "TalentsButton", out);
    case Stage::Talents:
      if (talents != nullptr) return OnTalents(view, *talents, out);
      Enter(Stage::None);
      return false;
  }
  return false;
}

bool BotShopping::OnHeroes(BotView& /*view*/, const Engine::GameObject& screen, TapTarget& out) {
  const Engine::Transform* upgrade = screen.GetTransform().Find("Upgrade");
  const auto* pulse =
      upgrade != nullptr ? upgrade->GetGameObject().GetComponent<Modules::QX::PlayerHeroes::PulseAnimation>() : nullptr;
  // Every tap made on this screen adds to _taps. After 16 of them the upgrade is passed over even
  // if it still pulses, and Back is the only tap left to name.
  if (_taps < TapsPerScreen && pulse != nullptr && pulse->IsPlaying() && BotView::TargetAt(screen, "Upgrade", out)) {
    return true;
  }
  return BotView::TargetAt(screen, "Back", out);
}

bool BotShopping::OnTalents(BotView& /*view*/, const Engine::GameObject& screen, TapTarget& out) {
  using Modules::QX::PlayerTalents::UI::TalentButtonStatus;
  using Modules::QX::PlayerTalents::UI::TalentIcon;
  // An open popup is dealt with before the tree. Once the taps are used up, Close is named here,
  // the tree is skipped on the following calls, and Back leads out.
  if (Shown(screen, "Popup")) {
    // A popup the bot did not mean to buy from, or one whose purchase keeps failing, is closed.
    if (_taps < TapsPerScreen && Shown(screen, "Popup/Buy") && BotView::TargetAt(screen, "Popup/Buy", out)) return true;
    return BotView::TargetAt(screen, "Popup/Close", out);
  }
  const auto* tree = screen.GetComponent<Modules::QX::PlayerTalents::UI::TalentsUI>();
  if (tree != nullptr && _taps < TapsPerScreen) {
    // Read anew on each call, so after a purchase the prices are held against what is left.
    const int coins = Coins();
    for (const auto* list : {&tree->Talents(), &tree->RankTalents()}) {
      for (const Engine::Ref<TalentIcon>& ref : *list) {
        const TalentIcon* icon = ref.Get();
        // A price equal to the coins still passes: 100 coins cover a talent that costs 100.
        if (icon == nullptr || icon->Status() != TalentButtonStatus::Available || icon->Entry().MoneyCost > coins) continue;
        const Engine::UI::Image* back = icon->TalentBack();
        // The button sits on the icon's back image, and the empty path means that object itself.
        // An icon that cannot be reached, say because something covers it, does not stop the
        // search.
        if (back != nullptr && BotView::TargetAt(*back->GetGameObject(), "", out)) return true;
      }
    }
  }
  return BotView::TargetAt(screen, "Back", out);
}

}  // namespace Lanternfold::Bot
