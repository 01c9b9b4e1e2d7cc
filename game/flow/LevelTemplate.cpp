// The level entity's spawn.
#include "game/flow/LevelTemplate.h"

#include "engine/ecs/World.h"
#include "game/enemies/Components.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Flow {

// Fills the level entity at spawn from the references set in the content. The base spawn runs
// first, then SpawnBox and Level are written, and after that the walls record their slots and the
// navigation mesh is built. GetOrAdd lets a component already on the entity be overwritten instead
// of added twice.
void LevelTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Enemies::SpawnBox>().GetOrAdd(entity) = Enemies::SpawnBox{_left, _center, _right};
  Level& level = world.GetPool<Level>().GetOrAdd(entity);
  level.Walls = _walls;
  level.OnWalls = _onWalls;
  level.Surface = _surface;
  // Before any barrel is bought, while every slot is as the content made it.
  for (const Engine::Ref<Wall>& wall : _walls)
    if (Wall* found = wall.Get()) found->KeepBarrelSlots();
  // The surface is optional content; without it the level still spawns, only no mesh is built
  // here.
  if (Engine::Nav::NavMeshSurface* surface = _surface.Get()) surface->BuildNavMesh();
}

void LevelTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_surface", _surface, Engine::Optional);
  visitor.Field("_left", _left, Engine::Optional);
  visitor.Field("_center", _center, Engine::Optional);
  visitor.Field("_right", _right, Engine::Optional);
  visitor.Field("_walls", _walls, Engine::Optional);
  visitor.Field("_onWalls", _onWalls, Engine::Optional);
}

}  // namespace Modules::QX::Flow
