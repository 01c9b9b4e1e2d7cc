// Climbs frame by frame.
#include "game/enemies/EnemyClimbProcessing.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/ecs/TimeService.h"
#include "framework/physics/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/ClimbHelpers.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

namespace {

// Drives each climbing enemy from a begin point to an end point by elapsed time. Run sets up a
// fresh climb, lets Advance pick the duration and judge whether it is over, places the body
// between the points and calls Finish last. Advance may rewrite the points and the start time, so
// the position is worked out only after it. The agent is off from the setup until Finish, and
// StartClimbingTag marks a climb whose setup is done.
const glm::quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

// Falls back to the stored point when the transform no longer resolves, so a climb still has both
// its ends.
glm::vec3 PositionOf(const Engine::Render::TransformRef& transform, const glm::vec3& fallback) {
  const Engine::Transform* resolved = transform.Get();
  return resolved != nullptr ? resolved->GetPosition() : fallback;
}

void SetAgentEnabled(Engine::Ecs::World& world, Engine::Ecs::Entity enemy, bool enabled) {
  if (Engine::Nav::NavMeshAgent* agent = world.GetPool<Physics::NavMeshAgentRef>().Get(enemy).Ref.Get())
    agent->SetEnabled(enabled);
}

}  // namespace

void EnemyClimbProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void EnemyClimbProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _climbers = &_world->Filter<Enemy, Climbing, ViewHub::OrvaneView, Physics::NavMeshAgentRef>().End();
  _heroes = &_world->Filter<Hero::Player, ViewHub::OrvaneView>().End();
  _paused = &_world->Filter<Flow::EnemiesPausedTag>().End();
}

void EnemyClimbProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _paused->GetEntitiesCount() > 0) return;
  const float now = _time->Time;
  auto& climbs = _world->GetPool<Climbing>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& started = _world->GetPool<StartClimbingTag>();
  for (const Engine::Ecs::Entity enemy : *_climbers) {
    Climbing& climbing = climbs.Get(enemy);
    Engine::Transform* transform = views.Get(enemy).Transform;
    if (transform == nullptr) continue;
    Engine::Ecs::Entity ladder = Engine::Ecs::NullEntity;
    // Asked anew each frame: if the ladder dies during the climb, the enemy goes on between the
    // stored positions and with the wall's climb time.
    const bool onLadder = _world->Unpack(climbing.Ladder, ladder);

    if (!started.Has(enemy) || climbing.StartTime < FreshClimbBefore) {
      if (EnemyAnimations* animations = _world->GetPool<Enemy>().Get(enemy).Animations.Get())
        animations->OnClimb(true, onLadder);
      // An enabled agent would move the transform itself and work against SetPosition below.
      SetAgentEnabled(*_world, enemy, false);
      climbing.StartTime = now;
      transform->SetRotation(Identity);
      started.GetOrAdd(enemy);
    }

    float climbTime = 0.0f;
    const bool ends = Advance(enemy, climbing, onLadder, now, climbTime);
    const glm::vec3 begin = onLadder ? PositionOf(climbing.BeginTransform, climbing.BeginPosition) : climbing.BeginPosition;
    const glm::vec3 end = onLadder ? PositionOf(climbing.EndTransform, climbing.EndPosition) : climbing.EndPosition;
    // A climb started at 10 with a climb time of 2 is at 1.5 / 2 = 0.75 of its way at 11.5. The
    // clamp keeps a late frame from overshooting the end, and a climb time of 0 skips the
    // division.
    const float progress = climbTime > 0.0f ? std::clamp((now - climbing.StartTime) / climbTime, 0.0f, 1.0f) : 1.0f;
    transform->SetPosition(glm::mix(begin, end, progress));
    // Finish deletes the component that `climbing` refers to, so nothing may use that reference
    // afterwards.
    if (ends) Finish(enemy, onLadder);
  }
}

bool EnemyClimbProcessing::Advance(Engine::Ecs::Entity enemy, Climbing& climbing, bool onLadder, float now,
                                   float& climbTime) {
  const Data::EnemyConfig& config = _world->GetPool<Enemy>().Get(enemy).Config;
  auto& barricades = _world->GetPool<OnBarricade>();
  Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(enemy).Transform;

  if (barricades.Has(enemy)) {
    climbTime = config.BarricadeClimbTime;
    if (now - climbing.StartTime <= climbTime) return false;
    OnBarricade& barricade = barricades.Get(enemy);
    if (!barricade.IsMoveUp) {
      transform->SetRotation(Identity);
      return true;
    }
    barricade.IsMoveUp = false;
    // Restarting the clock makes this frame's progress 0, so Run places the body at the start of
    // the way down.
    climbing.StartTime = now;
    transform->SetEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    const glm::vec3 step(0.0f, 0.0f, BarricadeDepth);
    const glm::vec3 oldBegin = climbing.BeginPosition;
    // The way down is the way up reversed and moved by `step`: (0, 0, 5) to (0, 2, 5) becomes (0,
    // 2, 6) to (0, 0, 6). The old begin had to be saved because this line overwrites it.
    climbing.BeginPosition = climbing.EndPosition + step;
    climbing.EndPosition = oldBegin + step;
    return false;
  }

  climbTime = onLadder ? config.LadderClimbTime : WallClimbTime(config.WallClimbTime);
  if (now - climbing.StartTime <= climbTime) return false;
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  // Each hero overwrites the one before, so the last in the filter stays the target; with no hero
  // the target is left as it was.
  for (const Engine::Ecs::Entity hero : *_heroes)
    targets.GetOrAdd(enemy) = TargetedEntity{_world->PackEntity(hero), views.Get(hero).Transform};
  _world->GetPool<OnWallTag>().GetOrAdd(enemy);
  return true;
}

float EnemyClimbProcessing::WallClimbTime(float base) const {
  // A table left empty leaves the wall as it is instead of making its climb instant.
  if (_bonuses == nullptr || _bonuses->WallClimbTimeMultiplier.empty()) return base;
  return base * Data::PlayerUpgradesExtension::GetUpgrade(_bonuses->WallClimbTimeMultiplier,
                                                          ClimbHelpers::StrongWallLevel(_upgrades));
}

// OnBarricade goes with the climb; left behind, it would make Advance treat the enemy's next wall
// or ladder climb as a barricade.
void EnemyClimbProcessing::Finish(Engine::Ecs::Entity enemy, bool onLadder) {
  if (EnemyAnimations* animations = _world->GetPool<Enemy>().Get(enemy).Animations.Get())
    animations->OnClimb(false, onLadder);
  SetAgentEnabled(*_world, enemy, true);
  _world->GetPool<StartClimbingTag>().Del(enemy);
  _world->GetPool<Climbing>().Del(enemy);
  _world->GetPool<OnBarricade>().Del(enemy);
}

}  // namespace Modules::QX::Enemies
