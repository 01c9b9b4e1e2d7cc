// Knights letting their enemies go.
#include "game/allies/knights/PlayerKnightAgroRemoveTracker.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/KnightFight.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/enemies/Components.h"

namespace Modules::QX::PlayerAssistants {

void PlayerKnightAgroRemoveTracker::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_config);
}

void PlayerKnightAgroRemoveTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // A targeted knight without a NavMeshAgentRef is not in this filter, so its target is not
  // checked here.
  _knights = &_world->Filter<PlayerKnight, ViewHub::OrvaneView, Targeted, Physics::NavMeshAgentRef>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
}

void PlayerKnightAgroRemoveTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  // Outside play nothing is dropped and the out-of-range time is not refreshed.
  if (_time == nullptr || _config == nullptr || _gamePlay->GetEntitiesCount() == 0) return;
  const float now = _time->Time;
  for (const Engine::Ecs::Entity knight : *_knights) {
    if (!KeepsTarget(knight, now)) KnightFight::DropTarget(*_world, knight, true, true);
  }
}

// More than a test: while the enemy is in range it also renews LastInRangeTime, from which the
// patience is counted.
bool PlayerKnightAgroRemoveTracker::KeepsTarget(Engine::Ecs::Entity knight, float now) {
  Targeted& targeted = _world->GetPool<Targeted>().Get(knight);
  Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
  // These losses end the chase at once, with no patience. Unpack must come first, as it fills in
  // the enemy that the other checks look up.
  if (!_world->Unpack(targeted.TargetEntity, enemy) || _world->GetPool<States::DestroyTag>().Has(enemy) ||
      !_world->GetPool<Enemies::Enemy>().Has(enemy) || _world->GetPool<Enemies::Climbing>().Has(enemy))
    return false;

  const Engine::Transform* self = _world->GetPool<ViewHub::OrvaneView>().Get(knight).Transform;
  const Engine::Transform* target = targeted.TargetTransform.Get();
  // Without both transforms no distance can be measured, so the target is dropped at once.
  if (self == nullptr || target == nullptr) return false;
  const float range = _config->AgroRangeKnight;
  // Squared distances avoid a root, and the edge counts as inside: with a range of 5, an enemy 3
  // and 4 away on two axes gives 25 <= 25 and is kept.
  if (glm::distance2(self->GetPosition(), target->GetPosition()) <= range * range) {
    targeted.LastInRangeTime = now;
    return true;
  }
  // Last in range at 10.0 with a patience of 2, the enemy is kept up to 12.0 and dropped on the
  // first run after that. Coming back into range sooner starts the count afresh.
  return now - targeted.LastInRangeTime <= _config->EnemyOutAgroTimeKnight;
}

}  // namespace Modules::QX::PlayerAssistants
