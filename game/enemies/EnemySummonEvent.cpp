// The summon moment.
#include "game/enemies/EnemySummonEvent.h"

#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

void EnemySummonEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void EnemySummonEvent::OnAnimationEvent(std::string_view name) {
  if (name == SummonEventName) OnSummon();
}

void EnemySummonEvent::OnSummon() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // The entity is unpacked afresh since it may have gone since the spawn; then nothing is marked.
  // A second event before the signal is consumed adds nothing more.
  if (_entity.Unpack(world, entity)) world->GetPool<SummonSignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies
