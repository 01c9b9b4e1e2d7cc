// Wall climbs' start.
#include "game/enemies/WallClimbStartProcessing.h"

#include <optional>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/ClimbHelpers.h"
#include "game/enemies/Components.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Enemies {

// Starts a climb for each enemy in the touched filter by writing a fresh Climbing component with a
// begin and an end position. The wall level and its climb end are worked out once per run and
// shared by these enemies, so only their own positions differ. Init must come before Run, since
// Run uses the world and filters cached there.
void WallClimbStartProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void WallClimbStartProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _touched = &_world->Filter<ViewHub::OrvaneView, WallTouchedSignal>().End();
  _levels = &_world->Filter<Flow::Level>().End();
}

void WallClimbStartProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_touched->GetEntitiesCount() == 0) return;

  const int wallLevel = ClimbHelpers::StrongWallLevel(_upgrades);
  // Stays empty when there is no level or the chosen variant is null. With several levels, the
  // last one that yields a wall wins.
  std::optional<glm::vec3> end;
  auto& levels = _world->GetPool<Flow::Level>();
  for (const Engine::Ecs::Entity entity : *_levels) {
    const Engine::Ref<Flow::Wall> wall = Data::PlayerUpgradesExtension::GetUpgrade(levels.Get(entity).Walls, wallLevel);
    if (const Flow::Wall* variant = wall.Get()) end = variant->GetClimbEndPosition();
  }

  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& climbs = _world->GetPool<Climbing>();
  for (const Engine::Ecs::Entity enemy : *_touched) {
    const Engine::Transform* transform = views.Get(enemy).Transform;
    // An enemy without a transform has no start point, so it gets no new climb.
    if (transform == nullptr) continue;
    const glm::vec3 p = transform->GetPosition();
    Climbing& climbing = climbs.GetOrAdd(enemy);
    // GetOrAdd may hand back a climb in progress. Resetting it drops whatever the old one had
    // accumulated.
    climbing = Climbing{};
    climbing.BeginPosition = p;
    // Keeping the enemy's own x makes enemies climb side by side instead of converging on one
    // point. From (2, 0, 10) with a climb end of (0, 5, 12) the end is (2, 5, 12); without a wall
    // it is (2, 6, 10).
    climbing.EndPosition = end ? glm::vec3(p.x, end->y, end->z) : p + glm::vec3(0.0f, ClimbWithoutLevel, 0.0f);
  }
}

}  // namespace Modules::QX::Enemies
