// The wall's level change.
#include "game/progression/effects/WallAtLevelUpdate.h"

#include <algorithm>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/battlefield/BarrelSlots.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/enemies/WallSweep.h"
#include "game/flow/LocalPositionDependOnWall.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "game/progression/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Brings the level in line with the StrongWall level when an UpdateWallSignal is present. Run
// works in a fixed order: ChangeWall switches the wall variants and moves what depends on them,
// ClearTheWall deals with ladders and enemies, and the navigation mesh is built last. Without the
// injected upgrades nothing is changed.
void WallAtLevelUpdate::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void WallAtLevelUpdate::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Progression::UpdateWallSignal>().End();
  _levels = &_world->Filter<Flow::Level>().End();
  _ladders = &_world->Filter<Enemies::Ladder>().End();
  _enemies = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView>().Exc<Enemies::OnBarricade>().End();
}

void WallAtLevelUpdate::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _upgrades == nullptr) return;
  const int wallLevel = _upgrades->BonusLevels[Data::PlayerUpgradeType::StrongWall];
  for (const Engine::Ecs::Entity level : *_levels) ChangeWall(level, wallLevel);
  ClearTheWall();
  // A second pass over the levels, so that the mesh is built from the wall now active and not from
  // the one just switched off.
  for (const Engine::Ecs::Entity level : *_levels) {
    if (Engine::Nav::NavMeshSurface* surface = _world->GetPool<Flow::Level>().Get(level).Surface.Get())
      surface->BuildNavMesh();
  }
}

void WallAtLevelUpdate::ChangeWall(Engine::Ecs::Entity level, int wallLevel) {
  const Flow::Level& data = _world->GetPool<Flow::Level>().Get(level);
  // With no variants last would be -1, an invalid upper bound for clamp; the objects on the wall
  // are still moved below.
  if (!data.Walls.empty()) {
    const int last = static_cast<int>(data.Walls.size()) - 1;
    // Levels count from 1 and variants from 0. With three variants, level 2 gives index 1, level 5
    // is held at 2, and level 0 gives -1, raised to 0.
    const int chosen = std::clamp(wallLevel - 1, 0, last);
    for (int i = 0; i <= last; ++i)
      if (Flow::Wall* wall = data.Walls[static_cast<std::size_t>(i)].Get()) wall->SetActive(i == chosen);
    const int bought = Data::PlayerDataSerializer::GetBarrelsBought();
    Flow::Wall* wall = data.Walls[static_cast<std::size_t>(chosen)].Get();
    if (wall != nullptr && bought > 0) Enemies::BarrelSlots::PlaceBought(*wall, *_world, bought);
  }
  // These get the level as it is, not the clamped index.
  for (const Engine::Ref<Flow::LocalPositionDependOnWall>& onWall : data.OnWalls)
    if (Flow::LocalPositionDependOnWall* found = onWall.Get()) found->UpdatePosition(wallLevel);
}

void WallAtLevelUpdate::ClearTheWall() {
  // GetOrAdd, since a ladder may already carry the signal in this frame.
  for (const Engine::Ecs::Entity ladder : *_ladders) _world->GetPool<Enemies::PlayerInteractedSignal>().GetOrAdd(ladder);
  Enemies::SweepTheWall(*_world, *_enemies);
}

}  // namespace Modules::QX::PlayerUpgrade
