// The talent button's badge.
#include "game/meta/TalentUpdatesCheckProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/states/Components.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/meta/Components.h"
#include "game/meta/TalentLobbyButtonUI.h"

namespace Modules::QX::PlayerTalents {

using namespace Components;
using PlayerHeroes::LevelUpgradeType;

// Keeps the talent button's badge in step with what can be bought. Run reacts to three kinds of
// event: the talents screen opened, a button set up, or a round state just entered. SomethingToBuy
// gives one answer from rank and coins, and SetBadges applies it to the registered buttons. The
// two tags are used up here, while the state filters are only read.
void TalentUpdatesCheckProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_wallets);
}

void TalentUpdatesCheckProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _talentsShown = &_world->Filter<TalentsShownTag>().End();
  _buttonShown = &_world->Filter<TalentLobbyButtonShownTag>().End();
  _buttons = &_world->Filter<TalentLobbyButtonView>().End();
  _wonEntered = &_world->Filter<States::RoundCompletedState, States::StateEnter>().End();
  _lostEntered = &_world->Filter<States::RoundFailedState, States::StateEnter>().End();
  _nextEntered = &_world->Filter<States::NextLevelState, States::StateEnter>().End();
}

void TalentUpdatesCheckProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // Comes first and returns, so tags of newly set up buttons stay in place and are handled in a
  // later run.
  if (_talentsShown->GetEntitiesCount() > 0) {
    SetBadges(false);
    // Without this deletion the tag would hide the badge again in the next run and block the
    // decision below.
    _world->DelEntity(_talentsShown->At(0));
    return;
  }
  const bool roundTurned = _wonEntered->GetEntitiesCount() > 0 || _lostEntered->GetEntitiesCount() > 0 ||
                           _nextEntered->GetEntitiesCount() > 0;
  // With no event the badge keeps its last state; a change in coins alone does not update it.
  if (!roundTurned && _buttonShown->GetEntitiesCount() == 0) return;
  while (_buttonShown->GetEntitiesCount() > 0) _world->DelEntity(_buttonShown->At(0));
  SetBadges(SomethingToBuy());
}

// Reports nothing to buy while the config or the wallets are missing, which hides the badge.
bool TalentUpdatesCheckProcessing::SomethingToBuy() {
  if (_heroesConfig == nullptr || _wallets == nullptr) return false;
  const int rank = _heroesConfig->GetCurrentRank();
  const int coins = _wallets->Player().Amount();
  const auto reachable = [rank, coins](const PlayerHeroes::LevelUpgrade& talent) {
    // Both limits are inclusive: rank 3 with 100 coins reaches a talent that needs rank 3 and
    // costs 100.
    return rank >= talent.RankToUpgrade && coins >= talent.MoneyCost;
  };
  const PlayerHeroes::LevelUpgrade* main = _heroesConfig->GetNextNotBoughtTalentByType(LevelUpgradeType::StatsChange);
  const PlayerHeroes::LevelUpgrade* special =
      _heroesConfig->GetNextNotBoughtTalentByType(LevelUpgradeType::RankUpgrade);
  if (main != nullptr && reachable(*main)) return true;
  // The rank talent counts only if it comes strictly before the next main one. If it needs rank 3
  // and the main one rank 5, it can light the badge; if both need rank 3, it cannot.
  if (special == nullptr || !reachable(*special)) return false;
  // With every main talent owned the screen still offers the rank talent, so the badge follows.
  return main == nullptr || special->RankToUpgrade < main->RankToUpgrade;
}

void TalentUpdatesCheckProcessing::SetBadges(bool shown) {
  auto& views = _world->GetPool<TalentLobbyButtonView>();
  for (const Engine::Ecs::Entity entity : *_buttons) {
    UI::TalentLobbyButtonUI* button = views.Get(entity).View.Get();
    // The view's entity can outlast its button, so an empty reference is skipped.
    if (button == nullptr) continue;
    if (shown) {
      button->Show();
    } else {
      button->Hide();
    }
  }
}

}  // namespace Modules::QX::PlayerTalents
