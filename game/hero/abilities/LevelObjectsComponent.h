// The level's hero objects, listed among the level template's view components: the laser wall,
// the slow traps and the laser ray (its box and its picture). Spawned, it puts LevelObjects on
// its entity and hands the wall and the traps the world their contacts write into.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::PlayerHeroes {

class SlowTrap;

class LevelObjectsComponent final : public Engine::CloneComponent<LevelObjectsComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _laserWall;
  std::vector<Engine::Ref<SlowTrap>> _slowTraps;
  Engine::Ref<Engine::BoxCollider> _laserRayCollider;
  Engine::Ref<Engine::Render::MeshRenderer> _laserRayRenderer;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::LevelObjectsComponent, "Modules.QX.PlayerHeroes.LevelObjectsComponent");
