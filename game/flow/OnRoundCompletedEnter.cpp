// The won round's level advance and its results.
#include "game/flow/OnRoundCompletedEnter.h"

#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/rewarded/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

using PlayerLevel::ProgressionInfo;

void OnRoundCompletedEnter::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void OnRoundCompletedEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _won = &_world->Filter<States::RoundCompletedState>().End();
  _entered = &_world->Filter<States::RoundCompletedState, States::StateEnter>().End();
  _showResults = &_world->Filter<Rewarded::ShowResultsScreenTag>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
}

void OnRoundCompletedEnter::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_won->GetEntitiesCount() > 0 && _showResults->GetEntitiesCount() > 0) ShowResults();
  if (_entered->GetEntitiesCount() > 0 && _config != nullptr) OnEnter();
}

void OnRoundCompletedEnter::ShowResults() {
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::RoundCompleted);
  auto& tags = _world->GetPool<Rewarded::ShowResultsScreenTag>();
  for (const Engine::Ecs::Entity entity : *_showResults) tags.Del(entity);
}

void OnRoundCompletedEnter::OnEnter() {
  const int wave = ProgressionInfo::GetWave();
  if (wave == _config->NextWorldEachLevel) {
    OpenNextWorld();
  } else {
    ProgressionInfo::UpdateWave(wave + 1);
  }
  ProgressionInfo::Save();

  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::Roulette);
  // The next level carries on with the health the round was won with; it reaches the store
  // with the next checkpoint's save.
  auto& heroes = _world->GetPool<Hero::Player>();
  for (const Engine::Ecs::Entity entity : *_heroes) Data::PlayerDataSerializer::SaveHP(heroes.Get(entity).CurrentHP);
}

void OnRoundCompletedEnter::OpenNextWorld() {
  const auto finished = static_cast<Data::WorldType>(ProgressionInfo::CurrentWorld);
  Data::PlayerDataSerializer::IncreaseWorldCompletedCounter(finished);
  ProgressionInfo::UpdateWave(1);
  const auto& order = _config->WorldsOrder;
  if (order.empty()) {
    // Content without a world order has nowhere to go: the world starts over.
    Engine::Log::Error("GameConfig.WorldsOrder is empty; the finished world starts again at level 1");
    return;
  }
  // A world missing from the order (index -1) goes on to the order's first world.
  const int next = (_config->GetCurrentWorldIndex() + 1) % static_cast<int>(order.size());
  ProgressionInfo::UpdateWorldData(static_cast<int>(order[static_cast<std::size_t>(next)]), 1);
  _world->GetPool<NewWorldOpenTag>().Add(_world->NewEntity());
}

}  // namespace Modules::QX::Flow
