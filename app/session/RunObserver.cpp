// Watching a run.
#include "app/session/RunObserver.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "framework/container/AppContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"

namespace Lanternfold {

namespace {

// Watches the entity world from outside and turns what changed between two calls into one line of
// text for the sink. Observe counts kills, spots states that have just begun and compares level
// and wallets with those last reported; without news it stays silent. The flags, the numbers and
// the enemies seen carry over from call to call, so whatever comes and goes between two calls is
// missed.
constexpr int CoinsWallet = 0;     // the player's coins
constexpr int DiamondsWallet = 3;  // the diamond reward

// Zero stands for no container, no wallets or an index out of range as well as for an empty
// wallet.
int WalletAmount(int index) {
  auto* app = Modules::Container::AppContainer::Instance();
  Modules::Currency::WalletsFacade* wallets = nullptr;
  if (app == nullptr || !app->SafeGetComponent<Modules::Currency::WalletsFacade>(wallets) || wallets == nullptr) {
    return 0;
  }
  if (index < 0 || index >= static_cast<int>(wallets->Wallets.size())) return 0;
  return wallets->Wallets[static_cast<std::size_t>(index)].Amount();
}

// Pools, not filters: a filter asked for by its types is built or looked up with allocations,
// and a filter kept from frame to frame could outlive a world rebuilt at the same address.
template <class State>
bool Has(Engine::Ecs::World& world) {
  return world.GetPool<State>().Count() > 0;
}

}  // namespace

void RunObserver::Observe(Engine::Ecs::World* world) {
  if (world != _world) {
    // A new game scene: its enemies are not the old ones.
    _world = world;
    _enemies.clear();
    // With the flags cleared, a state already present in the new world counts as just begun; the
    // totals of rounds and kills are kept.
    _inWon = _inLost = _inPlay = false;
  }
  if (world == nullptr) return;
  namespace States = Modules::States;
  CountKills(*world);

  const bool play = Has<States::GamePlayState>(*world);
  const bool won = Has<States::RoundCompletedState>(*world);
  const bool lost = Has<States::RoundFailedState>(*world);
  std::string event;
  // A state counts on the first call that sees it. After 2 won and 1 lost, round 4 starts, and
  // winning it gives 3 + 1, again 4. If several begin at once, the last assignment names the line.
  if (play && !_inPlay) event = fmt::format("round {} starts", _won + _lost + 1);
  if (won && !_inWon) event = fmt::format("round {} won", ++_won + _lost);
  if (lost && !_inLost) event = fmt::format("round {} lost", _won + ++_lost);
  _inPlay = play;
  _inWon = won;
  _inLost = lost;

  using Modules::PlayerLevel::ProgressionInfo;
  const Numbers numbers{ProgressionInfo::CurrentWorld, ProgressionInfo::GetWave(), WalletAmount(CoinsWallet),
                        WalletAmount(DiamondsWallet)};
  // Integer division sorts kills into groups: were KillsPerLine 10, going from 9 to 11 would pass
  // from group 0 to 1 and earn a line.
  const bool killsLine = _kills / KillsPerLine != _killsReported / KillsPerLine;
  if (event.empty() && _started && numbers == _numbers && !killsLine) return;
  if (event.empty()) {
    if (!_started) {
      event = "game ready";
    } else if (numbers.World != _numbers.World || numbers.Level != _numbers.Level) {
      event = "level changes";
    } else if (numbers.Coins != _numbers.Coins || numbers.Diamonds != _numbers.Diamonds) {
      event = "wallets change";
    } else {
      event = "fighting";
    }
  }
  _started = true;
  _numbers = numbers;
  _killsReported = _kills;
  Report(event);
}

void RunObserver::CountKills(Engine::Ecs::World& world) {
  namespace States = Modules::States;
  using Modules::QX::Enemies::Enemy;
  // Leaving or restarting a level clears the field; what goes then was not killed.
  const bool sweep = Has<States::NextLevelState>(world) || Has<States::RestartRoundState>(world) ||
                     Has<States::RoundFailedState>(world);
  auto& enemies = world.GetPool<Enemy>();
  if (!sweep) {
    for (const Engine::Ecs::PackedEntity& seen : _enemies) {
      // Ids can be reused, so the generation is compared too: id 7 seen at generation 2 and now at
      // 3 is another entity, and the old one counts as killed.
      const bool alive = world.IsEntityAlive(seen.Id) && world.GetEntityGen(seen.Id) == seen.Gen && enemies.Has(seen.Id);
      if (!alive) ++_kills;
    }
  }
  // Rebuilt even during a sweep, so that what was swept away is not counted on a later call.
  _enemies.clear();
  if (enemies.Count() == 0) return;
  world.GetAllEntities(_entities);
  for (const Engine::Ecs::Entity entity : _entities) {
    if (enemies.Has(entity)) _enemies.push_back({entity, world.GetEntityGen(entity)});
  }
}

void RunObserver::Report(const std::string& event) {
  if (!_sink) return;
  const int seconds = static_cast<int>(std::floor(Engine::Time::Time()));
  // Minutes run on past the hour: 3725 seconds print as 62:05.
  _sink(fmt::format("{:02}:{:02} {} · world {} · level {} · coins {} · diamonds {} · kills {}", seconds / 60,
                    seconds % 60, event, _numbers.World, _numbers.Level, _numbers.Coins, _numbers.Diamonds, _kills));
}

}  // namespace Lanternfold
