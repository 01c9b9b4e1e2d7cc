// The attack moment of an animation.
#include "game/hero/AnimationAttackEvent.h"

#include "engine/ecs/World.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Keeps the unit's entity packed with its world and, when the clip event named OnAttack arrives,
// puts the attack signal on that entity, or does nothing if the entity is gone.
void AnimationAttackEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void AnimationAttackEvent::OnAnimationEvent(std::string_view name) {
  if (name == AttackEventName) OnAttack();
}

void AnimationAttackEvent::OnAttack() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!_entity.Unpack(world, entity)) return;
  // GetOrAdd, so a second event before the signal is cleared does not add it twice.
  world->GetPool<AnimationAttackEventSignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Hero
