// Spawning a bullet.
#include "game/hero/BulletTemplate.h"

#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Completes the spawn of a bullet entity: after the base class has done its part, the entity gets
// Bullet and the tags that match Type.
void BulletTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Bullet>().GetOrAdd(entity);
  if (Type == BulletType::Cannon) world.GetPool<CannonBulletTag>().GetOrAdd(entity);
  if (Type == BulletType::Player) {
    world.GetPool<PlayerBulletTag>().GetOrAdd(entity);
  } else {
    // Drone and Cannon both come here, so a cannon ball ends with CannonBulletTag as well as these
    // two level marks.
    world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(entity);
    world.GetPool<Flow::RemoveOnNextLevelTag>().GetOrAdd(entity);
  }
}

void BulletTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("Type", Type, Engine::Optional);
}

}  // namespace Modules::QX::Hero
