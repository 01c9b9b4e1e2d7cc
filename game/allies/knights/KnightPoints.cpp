// Freeing knights' points.
#include "game/allies/knights/KnightPoints.h"

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "game/allies/Components.h"
#include "game/allies/knights/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerAssistants {

// Both filters are built on the spot here, so this form suits callers that keep none, such as
// ReleaseKnights.
void ReturnPoint(Engine::Ecs::World& world, const OccupiedPoint& point) {
  ReturnPoint(world, point, world.Filter<Catapult>().End(), world.Filter<NecromancyPoints>().End());
}

void ReturnPoint(Engine::Ecs::World& world, const OccupiedPoint& point, Engine::Ecs::Filter& catapults,
                 Engine::Ecs::Filter& places) {
  // Only one of the two filters is walked. Any type other than Catapult falls into the necromancy
  // branch, so a further PointType would need its own case here.
  if (point.Type == PointType::Catapult) {
    auto& pool = world.GetPool<Catapult>();
    // The point goes to each catapult entity, not to one owner: with two catapults, both sets
    // receive it.
    for (const Engine::Ecs::Entity entity : catapults) Points::Add(pool.Get(entity).FlyPoints, point.Point);
  } else {
    auto& pool = world.GetPool<NecromancyPoints>();
    for (const Engine::Ecs::Entity entity : places) Points::Add(pool.Get(entity).Points, point.Point);
  }
}

void ReleaseKnights(Engine::Ecs::World& world, KnightRelease release) {
  auto& points = world.GetPool<OccupiedPoint>();
  for (const Engine::Ecs::Entity knight : world.Filter<PlayerKnight, OccupiedPoint>().End()) {
    if (release == KnightRelease::DestroyNow) {
      // GetOrAdd leaves a tag that is already there as it stands, so a knight already on its way
      // out is not restarted.
      world.GetPool<States::DestroyTag>().GetOrAdd(knight);
    } else {
      world.GetPool<Flow::RemoveOnNextLevelTag>().GetOrAdd(knight);
      world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(knight);
    }
    // The point is handed back at once in both modes, even when the knight itself stays until the
    // next level. OccupiedPoint is not removed here.
    ReturnPoint(world, points.Get(knight));
  }
}

}  // namespace Modules::QX::PlayerAssistants
