// The elephant mini-boss's view component.
#include "game/enemies/bosses/MiniBossElephantComponent.h"

#include "engine/anim/Animator.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Ties the view component to its entity: MiniBossElephant keeps a pointer to it, so code that has
// only the entity can reach the throw methods and the spawn point. GetOrAdd lets a repeated call
// reuse the components already there. The throw methods only set an animator trigger, and do
// nothing without an animator.
void MiniBossElephantComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                           bool /*parentOnScene*/) {
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
  world.GetPool<RangeEnemyTag>().GetOrAdd(entity);
  MiniBossElephant& elephant = world.GetPool<MiniBossElephant>().GetOrAdd(entity);
  elephant.View = this;
  elephant.ProjectileSpawn = _projectileSpawn;
  // This adds the patrol's state alone; the patrol system also asks for LeftRightMoverEnabledTag,
  // so the elephant does not walk yet.
  world.GetPool<LeftRightMover>().GetOrAdd(entity);
}

void MiniBossElephantComponent::SnowThrow() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(SnowTrigger);
}

void MiniBossElephantComponent::StoneThrow() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(StoneTrigger);
}

void MiniBossElephantComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_projectileSpawn", _projectileSpawn.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Enemies
