// The roulette's base money.
#include "game/rewarded/MoneyMultiplierProcessing.h"

#include <algorithm>
#include <cmath>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/data/SpawnConfig.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/MoneyMultiplierUI.h"

namespace Modules::QX::Rewarded {

// Answers each roulette that was tagged as shown with one call to its UpdateMoney, which starts
// the wheel. Run does nothing until such a tag exists, then derives the amount from the round's
// outcome and the level's configuration. It takes the tag off afterwards, so one showing gets its
// money once and the wheel is not restarted on the next run.
void MoneyMultiplierProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_gameConfig);
  injector.Fill(_levelsConfig);
}

void MoneyMultiplierProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _won = &_world->Filter<States::RoundCompletedState>().End();
  _lost = &_world->Filter<States::RoundFailedState>().End();
  _shown = &_world->Filter<MoneyMultiplierUIView, MoneyMultiplierUIShowedTag>().End();
}

void MoneyMultiplierProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shown->GetEntitiesCount() == 0) return;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  const int money = static_cast<int>(std::nearbyint(BaseMoney()));
  auto& views = _world->GetPool<MoneyMultiplierUIView>();
  auto& tags = _world->GetPool<MoneyMultiplierUIShowedTag>();
  for (const Engine::Ecs::Entity entity : *_shown) {
    if (MoneyMultiplierUI* view = views.Get(entity).View.Get()) view->UpdateMoney(money);
    tags.Del(entity);
  }
}

const Data::SpawnConfig* MoneyMultiplierProcessing::LevelConfig(bool won) const {
  if (_gameConfig->GetWorldWaveNumber() == 1 && won) {
    // A won world's last level has moved play to the next world's first level: the money is
    // that of the last level of the world numbered one below (not necessarily the one played).
    const int world = std::max(_gameConfig->GetWorldNumber() - 1, 1);
    // After a win that moved play to world 3, wave 1, this reads world 2 at level
    // NextWorldEachLevel. The lower bound above keeps world 1 from asking for world 0.
    return _levelsConfig->GetConfig(world, _gameConfig->NextWorldEachLevel);
  }
  // Wins inside a world and rounds that were not won, even at wave 1, come here.
  return _levelsConfig->GetConfig(*_gameConfig, 2);
}

float MoneyMultiplierProcessing::BaseMoney() const {
  if (_gameConfig == nullptr || _levelsConfig == nullptr) return 0.0f;
  const bool won = _won->GetEntitiesCount() > 0;
  const bool lost = _lost->GetEntitiesCount() > 0;
  const Data::SpawnConfig* level = LevelConfig(won);
  if (level == nullptr) return 0.0f;
  // Without a won or lost state the result is 0; if both states exist the two amounts add up.
  float money = won ? level->WinMoney : 0.0f;
  if (lost) money += level->LoseMoney;
  return money;
}

}  // namespace Modules::QX::Rewarded
