// The enemies' straight-line movement.
#include "game/enemies/EnemyMoveProcessing.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/utils/GameObjectExtensions.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/MoveHelpers.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

namespace {

using Engine::Ecs::Entity;
using ViewHub::OrvaneView;

// Steps `transform` toward `goal` by `step` and turns it about the vertical axis along the step,
// unless the flattened step is shorter than `minTurn`.
void WalkToward(Engine::Transform& transform, glm::vec3 goal, float step, float minTurn) {
  const glm::vec3 from = transform.GetPosition();
  const glm::vec3 to = Engine::Math::MoveTowards(from, goal, step);
  glm::vec3 flat = to - from;
  flat.y = 0.0f;
  // The second test matters when minTurn is 0: a purely vertical step such as (0, 0.2, 0) flattens
  // to zero length, passes the first test, and would leave LookRotation without a direction.
  if (glm::length(flat) >= minTurn && glm::dot(flat, flat) > 0.0f) {
    transform.SetRotation(Engine::Math::LookRotation(flat));
  }
  // Only the facing is flattened. The position takes the whole step, height included, so a walker
  // still follows a goal that lies higher or lower.
  transform.SetPosition(to);
}

}  // namespace

void EnemyMoveProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bosses);
  injector.Fill(_time);
}

void EnemyMoveProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  // The filters decide who moves at all: a climbing or attacking walker drops out here and stands
  // where it is as far as this system goes.
  _targeted = &_world->Filter<Enemy, OrvaneView, TargetedEntity, SimpleEnemyTag>().Exc<Climbing, AttackingTag>().End();
  // Leaving out TargetedEntity keeps a walker from being stepped twice in a frame, once to its
  // target and once to its wall point. The wall point counts again once the target is dropped.
  _forward = &_world->Filter<Enemy, OrvaneView, MoveForward>().Exc<TargetedEntity, Climbing>().End();
  _flyers = &_world->Filter<Enemy, OrvaneView, TargetedEntity, FlyEnemy>().End();
  // MovePatrols never reads the target, but the boss patrols only while it has one. WaitTimer
  // takes it out of the filter, which is how EnemyShootProcessing halts it for a throw.
  _patrols =
      &_world->Filter<Enemy, OrvaneView, TargetedEntity, MiniBossBarrel, EnemyLine>().Exc<States::WaitTimer>().End();
}

void EnemyMoveProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // The config check covers everything below, since Speed and MovePatrols dereference it without
  // asking again.
  if (_play->GetEntitiesCount() == 0 || _pause->GetEntitiesCount() > 0 || _config == nullptr) return;
  MoveTargetedWalkers();
  MoveForwardWalkers();
  MoveFlyers();
  MovePatrols();
}

// The result is used directly as the length of this frame's step; the frame time is already handed
// in, so callers must not multiply by it again.
float EnemyMoveProcessing::Speed(Entity entity) {
  return MoveHelpers::GetEnemySpeed(_world->GetPool<Enemy>().Get(entity).Config.Speed, *_world, entity,
                                    _time->DeltaTime, *_config);
}

bool EnemyMoveProcessing::TargetLost(const Engine::Ecs::PackedEntity& target) const {
  Entity resolved = Engine::Ecs::NullEntity;
  if (!_world->Unpack(target, resolved)) return true;
  // A dying entity may still unpack, so DestroyTag is tested as well. Both tags are looked up on
  // the target, not on the walker.
  return _world->GetPool<States::DestroyTag>().Has(resolved) && !_world->GetPool<LadderFallingTag>().Has(resolved);
}

void EnemyMoveProcessing::MoveTargetedWalkers() {
  auto& views = _world->GetPool<OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  auto& fighting = _world->GetPool<FightingTag>();
  auto& flying = _world->GetPool<FlyingTag>();
  auto& inRange = _world->GetPool<BossInRangeTag>();
  for (const Entity walker : *_targeted) {
    const TargetedEntity& target = targets.Get(walker);
    // The loss test comes before the fighting and flying test, so a walker busy fighting also lets
    // go of a lost target. The reference into the pool must not be used after Del, hence the
    // immediate continue.
    if (TargetLost(target.TargetEntity)) {
      targets.Del(walker);
      continue;
    }
    if (fighting.Has(walker) || flying.Has(walker)) continue;
    Engine::GameObject* object = views.Get(walker).EngineObject.Get();
    const Engine::Transform* goalTransform = target.Target.Get();
    if (object == nullptr || goalTransform == nullptr) continue;
    glm::vec3 goal = goalTransform->GetPosition();
    // Only the depth is replaced; sideways and in height the boss still follows its target. A
    // target at (2, 0, 5) with a wall line at 3 gives the goal (2, 0, 3).
    if (inRange.Has(walker) && _bosses != nullptr) goal.z = _bosses->WallZPos;
    WalkToward(object->GetTransform(), goal, Speed(walker), MinTurnStep);
  }
}

void EnemyMoveProcessing::MoveForwardWalkers() {
  auto& views = _world->GetPool<OrvaneView>();
  auto& forwards = _world->GetPool<MoveForward>();
  for (const Entity walker : *_forward) {
    Engine::GameObject* object = views.Get(walker).EngineObject.Get();
    if (object == nullptr) continue;
    // With a least turn of 0 even the smallest flat step turns the walker, where the targeted walk
    // ignores steps under MinTurnStep.
    WalkToward(object->GetTransform(), forwards.Get(walker).Target, Speed(walker), 0.0f);
  }
}

void EnemyMoveProcessing::MoveFlyers() {
  auto& views = _world->GetPool<OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  for (const Entity flyer : *_flyers) {
    const TargetedEntity& target = targets.Get(flyer);
    Entity resolved = Engine::Ecs::NullEntity;
    // A flyer drops its target only when the entity no longer resolves. It does not go through
    // TargetLost, so a target that is marked for destruction but still exists keeps drawing it.
    if (!_world->Unpack(target.TargetEntity, resolved)) {
      targets.Del(flyer);
      continue;
    }
    Engine::GameObject* object = views.Get(flyer).EngineObject.Get();
    const Engine::Transform* goal = target.Target.Get();
    if (object == nullptr || goal == nullptr) continue;
    Utils::GameObjectExtensions::MoveTowards(*object, goal->GetPosition(), Speed(flyer), /*rotateTowardTarget=*/true);
  }
}

void EnemyMoveProcessing::MovePatrols() {
  auto& views = _world->GetPool<OrvaneView>();
  auto& patrols = _world->GetPool<MiniBossBarrel>();
  auto& lines = _world->GetPool<EnemyLine>();
  for (const Entity boss : *_patrols) {
    Engine::GameObject* object = views.Get(boss).EngineObject.Get();
    if (object == nullptr) continue;
    MiniBossBarrel& patrol = patrols.Get(boss);
    const Data::SpawnerType lane = lines.Get(boss).Line;
    const glm::vec3 position = object->GetTransform().GetPosition();
    const Data::WallPositions ends = MoveHelpers::WallEnds(*_config, lane);
    float goalX = patrol.GoToLeft ? ends.Left.x : ends.Right.x;
    // The goal is picked anew right after the flip, so no frame is spent on the end already
    // reached. With ends at -4 and 4, a boss going right at 3.95 is 0.05 away, turns, and heads
    // for -4 in the same frame.
    if (std::abs(position.x - goalX) <= PatrolTurnDistance) {
      patrol.GoToLeft = !patrol.GoToLeft;
      goalX = patrol.GoToLeft ? ends.Left.x : ends.Right.x;
    }
    // The boss's own height and depth are passed back as the goal, so the patrol runs along x
    // only, whatever the wall ends hold for the other two.
    Utils::GameObjectExtensions::MoveTowards(*object, {goalX, position.y, position.z}, Speed(boss),
                                             /*rotateTowardTarget=*/true);
  }
}

}  // namespace Modules::QX::Enemies
