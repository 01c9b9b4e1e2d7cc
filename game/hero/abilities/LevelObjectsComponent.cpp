// Linking the level's hero objects.
#include "game/hero/abilities/LevelObjectsComponent.h"

#include "engine/ecs/World.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/LaserWallOnTouch.h"
#include "game/hero/abilities/SlowTrap.h"

namespace Modules::QX::PlayerHeroes {

// Publishes the references set in content as a LevelObjects component, through which systems such
// as NinjaInit reach them, and passes the world to the wall's touch component and to each trap.
// Without that world their contacts do nothing.
void LevelObjectsComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                       bool /*parentOnScene*/) {
  Components::LevelObjects& objects = world.GetPool<Components::LevelObjects>().GetOrAdd(entity);
  objects.LaserWall = _laserWall;
  // The list is copied whole, unresolved references included, so its readers have to resolve and
  // check each trap themselves.
  objects.SlowTraps = _slowTraps;
  objects.LaserRayBox = _laserRayCollider;
  objects.LaserRayRenderer = _laserRayRenderer;
  if (Engine::GameObject* wall = _laserWall.Get()) {
    // A wall object without the touch component is still published above.
    if (auto* touch = wall->GetComponent<OrvaneComponents::LaserWallOnTouch>()) touch->SetWorld(&world);
  }
  for (const Engine::Ref<SlowTrap>& trap : _slowTraps) {
    if (SlowTrap* resolved = trap.Get()) resolved->SetWorld(&world);
  }
}

void LevelObjectsComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // All four are optional, so a level may leave out what it does not have.
  visitor.Field("_laserWall", _laserWall, Engine::Optional);
  visitor.Field("_slowTraps", _slowTraps, Engine::Optional);
  visitor.Field("_laserRayCollider", _laserRayCollider, Engine::Optional);
  visitor.Field("_laserRayRenderer", _laserRayRenderer, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
