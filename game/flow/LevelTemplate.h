// The entity template of the level content: when the level is spawned it gives the level entity
// the three lanes' spawn areas (SpawnBox) and the walls and navigation surface (Level), then
// builds the surface at once so the hero stands on it from the level's first frame. A lane left
// without its box still spawns; a wave sent there then finds no spawn area.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "framework/viewhub/ViewElement.h"
#include "game/flow/LocalPositionDependOnWall.h"
#include "game/flow/Wall.h"

namespace Modules::QX::Flow {

class LevelTemplate final : public Engine::CloneComponent<LevelTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Nav::NavMeshSurface> _surface;
  Engine::Ref<Engine::BoxCollider> _left;
  Engine::Ref<Engine::BoxCollider> _center;
  Engine::Ref<Engine::BoxCollider> _right;
  std::vector<Engine::Ref<Wall>> _walls;
  std::vector<Engine::Ref<LocalPositionDependOnWall>> _onWalls;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::LevelTemplate, "Modules.QX.Flow.LevelTemplate");
