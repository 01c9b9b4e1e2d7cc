// The sideways patrol.
#include "game/enemies/bosses/LeftRightMover.h"

#include <cassert>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/MoveHelpers.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies::Systems {

using ViewHub::OrvaneView;

// Walks each marked enemy along x between the two outer points from the configuration, one step
// per frame. Inject fills the two services, Init asserts them and builds the filters, and Run
// relies on both having happened. The heading lives in the patrol component's GoToLeft, so an
// enemy that leaves the filter for a while, with that component kept, goes on toward the same end.
void LeftRightMover::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_time);
}

void LeftRightMover::Init(Engine::Ecs::Systems& systems) {
  assert(_config != nullptr && "the game configuration must be injected");
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _movers = &_world->Filter<Enemy, Enemies::LeftRightMover, OrvaneView, LeftRightMoverEnabledTag>()
                 .Exc<States::WaitTimer>()
                 .End();
}

void LeftRightMover::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_play->GetEntitiesCount() == 0 || _pause->GetEntitiesCount() > 0) return;
  auto& enemies = _world->GetPool<Enemy>();
  auto& patrols = _world->GetPool<Enemies::LeftRightMover>();
  auto& views = _world->GetPool<OrvaneView>();
  const Data::WallPositions ends = _config->GetOutPoints();
  for (const Engine::Ecs::Entity entity : *_movers) {
    const OrvaneView& view = views.Get(entity);
    if (!view.EngineObject) continue;
    Enemies::LeftRightMover& patrol = patrols.Get(entity);
    const float step = MoveHelpers::GetEnemySpeed(enemies.Get(entity).Config.Speed, *_world, entity, _time->DeltaTime, *_config);
    const glm::vec3 position = view.Transform->GetPosition();
    float goalX = patrol.GoToLeft ? ends.Left.x : ends.Right.x;
    // The heading flips before the step, so the enemy already moves the other way in this frame.
    // With ends at x -5 and 5, an enemy at 4.95 heading right is 0.05 away, within 0.1, so its
    // goal becomes -5.
    if (std::abs(goalX - position.x) <= TurnDistance) {
      patrol.GoToLeft = !patrol.GoToLeft;
      goalX = patrol.GoToLeft ? ends.Left.x : ends.Right.x;
    }
    // The goal borrows the enemy's own y and z, so the step changes x alone and the ends' height
    // and depth play no part.
    view.Transform->SetPosition(Engine::Math::MoveTowards(position, {goalX, position.y, position.z}, step));
  }
}

}  // namespace Modules::QX::Enemies::Systems
