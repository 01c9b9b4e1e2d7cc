// Spawning an ultimate projectile.
#include "game/hero/abilities/UltimateBulletTemplate.h"

#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/flow/Components.h"
#include "game/hero/abilities/Components.h"

namespace Modules::QX::PlayerHeroes {

// Ties an ultimate projectile's entity to its view and the view's burst event. OnSpawn stores the
// template in UltimateBulletAnimations; the component's OnDestroy later resolves that handle and
// invokes the event, or does nothing if the view is gone.
void Components::UltimateBulletAnimations::OnDestroy() const {
  if (EntityTemplates::UltimateBulletTemplate* view = View.Get()) view->OnDestroyEvent().Invoke();
}

namespace EntityTemplates {

void UltimateBulletTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(entity);
  world.GetPool<Flow::RemoveOnNextLevelTag>().GetOrAdd(entity);
  // The flight system's filter asks for this component, so without it the projectile would neither
  // move nor burst.
  world.GetPool<Components::UltimateBulletAnimations>().GetOrAdd(entity).View = this;
}

void UltimateBulletTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  _onDestroy.Visit(visitor, "_onDestroy");
}

}  // namespace EntityTemplates

}  // namespace Modules::QX::PlayerHeroes
