// Ladder climbs' start.
#include "game/battlefield/LadderEnemyInteractedTracker.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Turns trigger contacts on ladders into climbs or broken snowballs. Init builds the two filters
// once; Run leaves early unless a play state entity exists, then hands each touched ladder and the
// one other entity its contact names to Touch. Touch writes only components, so moving the climber
// and destroying the snowball are left to whatever reads Climbing and DestroySignal.
void LadderEnemyInteractedTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _touched = &_world->Filter<Ladder, Physics::Triggered>().End();
}

void LadderEnemyInteractedTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0) return;
  auto& contacts = _world->GetPool<Physics::Triggered>();
  for (const Engine::Ecs::Entity ladder : *_touched) Touch(ladder, contacts.Get(ladder).Other);
}

void LadderEnemyInteractedTracker::Touch(Engine::Ecs::Entity ladder, Engine::Ecs::Entity other) {
  if (!_world->IsEntityAlive(other) || !_world->GetPool<Enemy>().Has(other)) return;
  if (_world->GetPool<SnowBall>().Has(other)) {
    // The gain is zeroed before the destroy signal is raised, so whoever handles the signal finds
    // nothing to pay out.
    if (_world->GetPool<ExpGiver>().Has(other)) _world->GetPool<ExpGiver>().Get(other).ExpGain = 0.0f;
    _world->GetPool<Flow::DestroySignal>().GetOrAdd(other);
    return;
  }
  // Keeps the Add below from meeting an existing Climbing, and keeps a climber bound to its first
  // ladder.
  if (_world->GetPool<Climbing>().Has(other) || _world->GetPool<BossTag>().Has(other)) return;

  const Ladder& steps = _world->GetPool<Ladder>().Get(ladder);
  Climbing& climbing = _world->GetPool<Climbing>().Add(other);
  // Packed, so that a ladder entity whose id is reused later can be told apart by generation.
  climbing.Ladder = _world->PackEntity(ladder);
  climbing.BeginTransform = steps.Begin;
  climbing.EndTransform = steps.End;
  // A missing end leaves its position at the component's default.
  if (const Engine::Transform* begin = steps.Begin.Get()) climbing.BeginPosition = begin->GetPosition();
  if (const Engine::Transform* end = steps.End.Get()) climbing.EndPosition = end->GetPosition();
}

}  // namespace Modules::QX::Enemies
