// The money roulette's stand-in: the round end goes on to the next level by itself.
#include "game/flow/MoneyRouletteStandIn.h"

#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/states/StateFactory.h"
#include "game/data/GameConfig.h"
#include "game/flow/Components.h"

namespace Modules::QX::Flow::MoneyRouletteStandIn {

namespace {

// Carries a finished round on to the next level after a delay. Open creates a marker entity and
// schedules Answer with a packed handle to it. When the call fires, Answer checks the marker,
// removes it and calls LoadNextLevel only if a completed or failed round state is still there.
bool RoundHasEnded(Engine::Ecs::World& world) {
  return world.Filter<States::RoundCompletedState>().End().GetEntitiesCount() > 0 ||
         world.Filter<States::RoundFailedState>().End().GetEntitiesCount() > 0;
}

void Answer(const Engine::Ecs::PackedEntityWithWorld& pending, const Engine::Ref<Data::GameConfig>& config) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // The tag is checked as well as the handle, so that only an entity still waiting for its answer
  // is accepted.
  if (!pending.Unpack(world, entity) || !world->GetPool<PendingAnswerTag>().Has(entity)) return;
  // The marker goes even when the game has already moved on, so a dropped answer leaves no entity
  // behind.
  world->DelEntity(entity);
  if (config && RoundHasEnded(*world)) LoadNextLevel(*world, *config);
}

}  // namespace

void Open(Engine::Ecs::World& world, const Data::GameConfig& config) {
  const Engine::Ecs::Entity entity = world.NewEntity();
  world.GetPool<PendingAnswerTag>().Add(entity);
  const Engine::Ecs::PackedEntityWithWorld pending = world.PackEntityWithWorld(entity);
  // The call outlives this function, so it keeps a Ref that can be tested later instead of the
  // reference passed in.
  const Engine::Ref<Data::GameConfig> configRef(&config);
  Engine::Tween::Default().DelayedCall(
      AnswerDelaySeconds, [pending, configRef] { Answer(pending, configRef); }, /*ignoreTimeScale=*/true);
}

void LoadNextLevel(Engine::Ecs::World& world, const Data::GameConfig& config) {
  const bool won = world.Filter<States::RoundCompletedState>().End().GetEntitiesCount() > 0;
  // Both conditions are needed: a lost round gets no SkipTTSTag, and neither does a won one when
  // IsSaveProgressWave is true.
  if (won && !config.IsSaveProgressWave()) world.GetPool<SkipTTSTag>().Add(world.NewEntity());
  States::StateFactory::CreateState<States::NextLevelState>(world);
}

}  // namespace Modules::QX::Flow::MoneyRouletteStandIn
