// The elephant's release moments.
#include "game/enemies/bosses/ElephantShootEvent.h"

#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"

namespace Modules::QX::Enemies {

// Routes two named animation events to a throw of the matching kind, which plays the attack
// particle and records the kind on the remembered entity. Other event names are ignored.
void ElephantShootEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
}

void ElephantShootEvent::OnAnimationEvent(std::string_view name) {
  if (name == SnowEventName) {
    OnSnowThrow();
  } else if (name == StoneEventName) {
    OnStoneThrow();
  }
}

void ElephantShootEvent::Throw(AttackType type) {
  // Played before the entity is looked up, so the effect appears even if the entity is already
  // gone.
  if (Engine::Fx::ParticleSystem* particle = _attackParticle.Get()) particle->Play();
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!_entity.Unpack(world, entity)) return;
  // An entity holds one signal, so a second throw before it is consumed overwrites the type of the
  // first.
  world->GetPool<ElephantAttackSignal>().GetOrAdd(entity).Type = type;
}

void ElephantShootEvent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_attackParticle", _attackParticle, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
