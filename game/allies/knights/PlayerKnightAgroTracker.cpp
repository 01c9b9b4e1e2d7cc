// Knights choosing their enemies.
#include "game/allies/knights/PlayerKnightAgroTracker.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/knights/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerAssistants {

void PlayerKnightAgroTracker::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_config);
}

void PlayerKnightAgroTracker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // A knight busy with a single strike (KnightTryOneHit) takes no lasting target. Leaving out
  // Targeted also means FindTarget can use a plain Add.
  _idle = &_world->Filter<PlayerKnight, ViewHub::OrvaneView>().Exc<Targeted, KnightTryOneHit>().End();
  // Victim marks an enemy already claimed, so leaving it out keeps two knights off the same one.
  _enemies = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView, Enemies::PlayerCanTargetTag>()
                  .Exc<Enemies::Victim, Enemies::Climbing>()
                  .End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void PlayerKnightAgroTracker::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _config == nullptr) return;
  if (_gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  const float now = _time->Time;
  // The start value of -999 lets the first look through: at time 0 the gap is 999. With a period
  // of 0.5, a look at 10.0 puts the next at 10.5 or the first run after it.
  if (now - _lastCheckTime < _checkEvery) return;
  // The current time is stored, not the old time plus a period, so a long pause leads to one look
  // and not a burst of them.
  _lastCheckTime = now;
  // Knights choose one after another, so an earlier knight may claim an enemy that stands closer
  // to a later one.
  for (const Engine::Ecs::Entity knight : *_idle) FindTarget(knight, now);
}

void PlayerKnightAgroTracker::FindTarget(Engine::Ecs::Entity knight, float now) {
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  const Engine::Transform* self = views.Get(knight).Transform;
  if (self == nullptr) return;
  const glm::vec3 position = self->GetPosition();
  // The search starts from the squared radius, so anything farther never becomes a candidate. With
  // a radius of 5 it starts at 25; squared distances of 16, 9 and 9 lead to the second enemy,
  // since the third is not smaller. An enemy exactly at 25 is not picked, though one already held
  // there is kept.
  float best = _config->AgroRangeKnight * _config->AgroRangeKnight;
  Engine::Ecs::Entity candidate = Engine::Ecs::NullEntity;
  for (const Engine::Ecs::Entity enemy : *_enemies) {
    const Engine::Transform* transform = views.Get(enemy).Transform;
    if (transform == nullptr) continue;
    const float distance = glm::distance2(position, transform->GetPosition());
    if (distance < best) {
      best = distance;
      candidate = enemy;
    }
  }
  if (candidate == Engine::Ecs::NullEntity) return;
  const Engine::Transform* target = views.Get(candidate).Transform;
  // The two components point at each other and are written together, after the loop over the
  // enemies has ended. The current time goes in as the last moment in range, so patience starts
  // counting from the choice.
  _world->GetPool<Targeted>().Add(knight) = Targeted{_world->PackEntity(candidate), target, now};
  _world->GetPool<Enemies::Victim>().Add(candidate).Attacker = _world->PackEntity(knight);
}

}  // namespace Modules::QX::PlayerAssistants
