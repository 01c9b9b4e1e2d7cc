// Hits on knights.
#include "game/allies/knights/PlayerKnightHittedProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/allies/knights/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerAssistants {

// Takes the damage of EnemyHittedSignal off the knight's health and raises DestroySignal when none
// is left, which PlayerKnightDestroyer then acts on.
void PlayerKnightHittedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hit = &_world->Filter<PlayerKnight, Enemies::EnemyHittedSignal>().End();
}

void PlayerKnightHittedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& knights = _world->GetPool<PlayerKnight>();
  auto& hits = _world->GetPool<Enemies::EnemyHittedSignal>();
  for (const Engine::Ecs::Entity entity : *_hit) {
    PlayerKnight& knight = knights.Get(entity);
    knight.SetHP(knight.CurrentHP - hits.Get(entity).Damage);
    // Health is read again after SetHP: 5 less 5 gives 0 and death. GetOrAdd allows for a knight
    // already marked by its own blow on a boss.
    if (knight.CurrentHP <= 0.0f) _world->GetPool<Flow::DestroySignal>().GetOrAdd(entity);
  }
}

}  // namespace Modules::QX::PlayerAssistants
