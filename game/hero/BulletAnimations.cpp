// A bullet's particle requests.
#include "game/hero/BulletAnimations.h"

#include "engine/ecs/World.h"

namespace Modules::QX::Hero::ViewComponents {

void BulletAnimations::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<Hero::BulletAnimations>().GetOrAdd(entity).Animations = this;
  _entity = world.PackEntityWithWorld(entity);
}

void BulletAnimations::Request(ParticleType type, const Engine::Render::TransformRef& at) const {
  // The world, not the entity, must still be there: a request may outlive the bullet's entity.
  Engine::Ecs::World* world = _entity.World;
  if (!Engine::Ecs::World::Exists(world) || !world->IsAlive()) return;
  PlayParticleSignal& signal = world->GetPool<PlayParticleSignal>().Add(world->NewEntity());
  signal.ParticleType = type;
  signal.TempParent = at;
}

void BulletAnimations::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_hitted", _hitted.ObjectRef(), Engine::Optional);
  visitor.Field("_explosion", _explosion.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Hero::ViewComponents
