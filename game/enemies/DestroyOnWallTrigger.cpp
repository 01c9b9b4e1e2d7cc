// The wall's end for rolling enemies.
#include "game/enemies/DestroyOnWallTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Remembers which entity this body belongs to, then marks that entity for destruction when the
// body enters a trigger tagged as the wall.
void DestroyOnWallTrigger::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void DestroyOnWallTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (!other.GetGameObject()->CompareTag(WallTag)) return;
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // Unpack fails when no entity was set or it has already gone.
  if (!_entity.Unpack(world, entity)) return;
  // Only a snowball loses its experience; other enemies keep theirs.
  if (world->GetPool<SnowBall>().Has(entity) && world->GetPool<ExpGiver>().Has(entity)) {
    world->GetPool<ExpGiver>().Get(entity).ExpGain = 0.0f;
  }
  world->GetPool<Flow::DestroySignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies
