// The boosts' effect objects.
#include "game/rewarded/BoostVisualComponents.h"

#include "engine/anim/Animator.h"
#include "engine/ecs/World.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Rewarded {

namespace {
// A world the effect's scene outlived is not written to.
bool Alive(Engine::Ecs::World* world) {
  // Links the boosts' animated objects with the entity world. EntityInit stores the world and
  // registers the object as a view, PlayAnimation sets the animator's trigger, and the animation's
  // event comes back through OnAnimationEvent and becomes a signal on a new entity. As the event
  // comes later than the trigger, the stored world is checked first, with Exists before IsAlive so
  // that a stale pointer is not followed.
  return world != nullptr && Engine::Ecs::World::Exists(world) && world->IsAlive();
}
}  // namespace

void FrostVisualComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  _world = &world;
  world.GetPool<FrostVisual>().GetOrAdd(entity).View = this;
}

// Events with other names are ignored, so a clip may carry more of them.
void FrostVisualComponent::OnAnimationEvent(std::string_view name) {
  if (name == EffectEvent) DoFrostEvent();
}

void FrostVisualComponent::PlayAnimation() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(Trigger);
}

void FrostVisualComponent::DoFrostEvent() {
  // A new entity for each event, so Add never meets a signal already there.
  if (Alive(_world)) _world->GetPool<DoEnemyFrostSignal>().Add(_world->NewEntity());
}

void FrostVisualComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
}

void AirStrikeVisualComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                          bool /*parentOnScene*/) {
  _world = &world;
  // GetOrAdd lets an entity that already has the component take this object as its view.
  world.GetPool<AirStrikeVisual>().GetOrAdd(entity).View = this;
}

void AirStrikeVisualComponent::OnAnimationEvent(std::string_view name) {
  if (name == EffectEvent) DoDamageEvent();
}

void AirStrikeVisualComponent::PlayAnimation() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(Trigger);
}

void AirStrikeVisualComponent::DoDamageEvent() {
  // AirStrikeProcessing reads this signal and deals the damage; nothing is dealt here.
  if (Alive(_world)) _world->GetPool<AirStrikeDamageSignal>().Add(_world->NewEntity());
}

void AirStrikeVisualComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
