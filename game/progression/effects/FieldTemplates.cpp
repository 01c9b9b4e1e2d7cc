// The upgrades' level objects at the level's spawn.
#include "game/progression/effects/FieldTemplates.h"

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Moves the scene references of the upgrades' level objects into ECS components when their views
// spawn. Each template runs the base OnSpawn, then fills a component on its own entity; saws also
// get an entity each. Spikes and saws are switched off here, while barricades keep their state.
void BarricadeTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Barricade>().GetOrAdd(entity).Barricades = _barricades;
}

void BarricadeTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_barricades", _barricades, Engine::Optional);
}

void SpikeGroupTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  Spike& spikes = world.GetPool<Spike>().GetOrAdd(entity);
  // The component may already be there from an earlier spawn; without the clear its spikes would
  // be listed twice.
  spikes.SpikeTransforms.clear();
  for (const Engine::Ref<Engine::GameObject>& spike : _spikeTransforms) {
    Engine::GameObject* found = spike.Get();
    if (found != nullptr) found->SetActive(false);
    // A missing spike keeps its place as a null, so indices match _spikeTransforms: three
    // references with the second missing give three entries, the second null.
    spikes.SpikeTransforms.emplace_back(found != nullptr ? &found->GetTransform() : nullptr);
  }
}

void SpikeGroupTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_spikeTransforms", _spikeTransforms, Engine::Optional);
}

void SawTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  for (const Engine::Ref<Physics::TriggerListener>& saw : _saws) {
    Physics::TriggerListener* listener = saw.Get();
    // An unset slot makes no entity, so there can be fewer saw entities than slots.
    if (listener == nullptr) continue;
    Engine::GameObject& object = *listener->GetGameObject();
    object.SetActive(false);
    const Engine::Ecs::Entity sawEntity = world.NewEntity();
    world.GetPool<SawView>().Add(sawEntity).Transform = &object.GetTransform();
    world.GetPool<DamageZoneTag>().Add(sawEntity);
    // Binds the listener to the saw's own entity rather than the track's, so that its contacts are
    // kept apart from those of the other saws.
    listener->EntityInit(sawEntity, world, true);
  }
  BaseSaw& track = world.GetPool<BaseSaw>().GetOrAdd(entity);
  track.LeftPoint = _leftPoint;
  track.RightPoint = _rightPoint;
  track.Visual = _visual;
}

void SawTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_saws", _saws, Engine::Optional);
  visitor.Field("_leftPoint", _leftPoint.ObjectRef(), Engine::Optional);
  visitor.Field("_rightPoint", _rightPoint.ObjectRef(), Engine::Optional);
  visitor.Field("_visual", _visual, Engine::Optional);
}

// GetOrAdd lets this run on an entity that already carries the tag.
void DamageZoneComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<DamageZoneTag>().GetOrAdd(entity);
}

}  // namespace Modules::QX::PlayerUpgrade
