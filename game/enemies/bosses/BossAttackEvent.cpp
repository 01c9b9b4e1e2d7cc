// A ranged boss's attack moment.
#include "game/enemies/bosses/BossAttackEvent.h"

#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Remembers the entity it was spawned for and turns a matching animation event into a
// one-component signal on that entity.
void BossAttackEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void BossAttackEvent::OnAnimationEvent(std::string_view name) {
  if (name == AttackEventName) OnAttack();
}

void BossAttackEvent::OnAttack() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // Fails before EntityInit has run or after the entity has died; the event is then dropped.
  if (!_entity.Unpack(world, entity)) return;
  world->GetPool<BossAttackedSignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies
