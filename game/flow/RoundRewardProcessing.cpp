// The round reward's sums and payout.
#include "game/flow/RoundRewardProcessing.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/SpawnConfig.h"
#include "game/screens/RankProgressUI.h"
#include "game/screens/RoundCompletedUI.h"
#include "game/screens/TalentsUI.h"

namespace Modules::QX::Flow {

using Screens::RoundCompletedView;
using Screens::UpdateRoundCompleteUISignal;

// Run does two jobs in a fixed order: it adds the finished level's rewards to the running sums,
// then pays the sums out if a results screen carries its update signal. PayOut fills the screen,
// moves the money and diamonds into the wallets, stores the rank experience, refreshes the talents
// and rank views and sets the sums back to zero.
void RoundRewardProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_gameConfig);
  injector.Fill(_levelsConfig);
  injector.Fill(_wallets);
}

void RoundRewardProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // Run adds the reward on every frame this filter matches, so a round is counted once only if
  // StateEnter lasts for a single Run.
  _wonEntered = &_world->Filter<States::RoundCompletedState, States::StateEnter>().End();
  _lostEntered = &_world->Filter<States::RoundFailedState, States::StateEnter>().End();
  _shown = &_world->Filter<RoundCompletedView, UpdateRoundCompleteUISignal>().End();
  _talentsViews = &_world->Filter<PlayerTalents::UI::TalentsView>().End();
  _rankViews = &_world->Filter<PlayerTalents::UI::RankProgressView>().End();
}

void RoundRewardProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  const bool won = _wonEntered->GetEntitiesCount() > 0;
  const bool lost = _lostEntered->GetEntitiesCount() > 0;
  // Without both configurations a finished round earns nothing, but sums already gathered can
  // still be paid below.
  if ((won || lost) && _gameConfig != nullptr && _levelsConfig != nullptr) {
    // The level just played: the round-end handlers move the level only after this system.
    const Data::SpawnConfig* level =
        _levelsConfig->GetConfig(_gameConfig->GetWorldNumber(), _gameConfig->GetWorldWaveNumber());
    // Sums carry over from round to round: wins worth 5 and 7 diamonds and then a loss worth 2
    // stand at 14 when the next screen shows.
    if (level != nullptr && won) {
      _roundDiamondReward += level->WinDiamonds;
      _roundExpReward += level->WinRankExp;
    }
    if (level != nullptr && lost) {
      _roundDiamondReward += level->LoseDiamonds;
      _roundExpReward += level->LoseRankExp;
    }
  }
  // Comes after the adding, so a round that ends in the very frame its screen shows is part of
  // that payout.
  if (_shown->GetEntitiesCount() > 0) PayOut();
}

void RoundRewardProcessing::PayOut() {
  auto& views = _world->GetPool<RoundCompletedView>();
  auto& signals = _world->GetPool<UpdateRoundCompleteUISignal>();
  // Each pass ends by deleting the screen's signal, which takes it out of the filter and lets the
  // loop finish. If two screens wait at once, the first gets the sums and the second is shown zero
  // diamonds and experience.
  while (_shown->GetEntitiesCount() > 0) {
    const Engine::Ecs::Entity screen = _shown->At(0);
    // Read before the transfer and the clearing below, so that the screen can still show what was
    // gathered.
    const float money = _wallets != nullptr ? static_cast<float>(_wallets->RoundReward().Amount()) : 0.0f;
    // A view that is gone only skips the display; the payout goes on.
    if (Screens::RoundCompletedUI* view = views.Get(screen).View.Get()) {
      view->UpdateView(money, _roundDiamondReward, static_cast<float>(_roundExpReward));
    }
    if (_wallets != nullptr) {
      _wallets->TransitRewardToPlayer();
      _wallets->ClearReward();
      if (static_cast<int>(_wallets->Wallets.size()) > DiamondWalletIndex) {
        Currency::Wallet& diamonds = _wallets->Wallets[static_cast<std::size_t>(DiamondWalletIndex)];
        // Rounding happens once, on the whole sum, so fractions from several rounds add up first.
        // In the default rounding mode halves go to the even number: 2.5 pays 2 and 3.5 pays 4.
        diamonds.SetAmount(diamonds.Amount() + static_cast<int>(std::nearbyint(_roundDiamondReward)));
      } else {
        // The diamonds have nowhere to go: the currency installer made too few wallets.
        Engine::Log::Error("RoundRewardProcessing: no diamond wallet (index 3); the round's diamonds are lost");
      }
      // One save after both changes covers the money and the diamonds.
      _wallets->Save();
    }
    // Stands outside the wallet check, so rank experience is paid even when there are no wallets.
    Data::PlayerDataSerializer::SavePlayerRankExp(Data::PlayerDataSerializer::GetPlayerRankExp() + _roundExpReward);
    // The coins and the rank just paid may open talents: the talents screen shows them the
    // next time it is looked at, whether or not it is reopened.
    auto& talents = _world->GetPool<PlayerTalents::UI::TalentsView>();
    for (const Engine::Ecs::Entity view : *_talentsViews) {
      if (PlayerTalents::UI::TalentsUI* ui = talents.Get(view).View.Get()) ui->UpdateView();
    }
    auto& ranks = _world->GetPool<PlayerTalents::UI::RankProgressView>();
    for (const Engine::Ecs::Entity view : *_rankViews) {
      if (PlayerTalents::UI::RankProgressUI* ui = ranks.Get(view).View.Get()) ui->UpdateData();
    }
    _roundMoneyReward = 0.0f;
    _roundDiamondReward = 0.0f;
    _roundExpReward = 0;
    // Must stay the last step: without it the loop would pick the same screen again and never end.
    signals.Del(screen);
  }
}

}  // namespace Modules::QX::Flow
