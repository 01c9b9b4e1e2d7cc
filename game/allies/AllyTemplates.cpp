// The allies' objects of the level at its spawn.
#include "game/allies/AllyTemplates.h"

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

// Copies the references set on each level object into the ally components that the attack and
// flight code works from. Each OnSpawn runs the base spawn first and then overwrites the entity's
// component, so a repeated spawn starts again from the template's values. VisitFields ties the
// serialized names to those same members, which must be filled before OnSpawn copies them. The
// arrow's component differs: it only marks its entity at the start, and its look is switched
// later, on each shot.
void ArcherTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Archer>().GetOrAdd(entity) = Archer{_archerType, _shootPoint, _animation};
  // Hidden until its upgrade is owned; the level's upgrade replay shows it.
  GetGameObject()->SetActive(false);
}

void ArcherTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animation", _animation, Engine::Optional);
  visitor.Field("_archerType", _archerType, Engine::Optional);
  visitor.Field("_shootPoint", _shootPoint.ObjectRef(), Engine::Optional);
}

void CannonTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Cannon>().GetOrAdd(entity) = Cannon{_catapultAnimation, _kernelSpawn, _view};
}

void CannonTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_catapultAnimation", _catapultAnimation, Engine::Optional);
  visitor.Field("_kernelSpawn", _kernelSpawn.ObjectRef(), Engine::Optional);
  visitor.Field("_view", _view, Engine::Optional);
}

void DroneTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  Drone& drone = world.GetPool<Drone>().GetOrAdd(entity);
  // The reset matters because GetOrAdd may return an existing entry: LastShootTime and Config are
  // not set below and would otherwise keep old values.
  drone = Drone{};
  drone.Visual = _visual;
  drone.ShootPoint = _shootPoint;
  drone.Animations = _droneAnimations;
  // Taken once, as the fixed part of the drone's post. The flight code adds the hero's x and z: a
  // drone placed at (2, 3, -1) with the hero at (10, 0, 5) has its post at (12, 3, 4).
  drone.SpawnPosition = GetGameObject()->GetTransform().GetPosition();
}

void DroneTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_visual", _visual, Engine::Optional);
  visitor.Field("_shootPoint", _shootPoint.ObjectRef(), Engine::Optional);
  visitor.Field("_droneAnimations", _droneAnimations, Engine::Optional);
}

void HelpersBulletVisualComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  // Presence alone is the message: the towers' pool filter asks for this component to tell their
  // arrows from other bullets.
  world.GetPool<Hero::HelperBulletVisualComponent>().GetOrAdd(entity);
}

void HelpersBulletVisualComponent::ChangeVisual(Data::PlayerUpgradeType type) {
  // Every look goes off before one goes on, so an arrow reused by a tower of another type does not
  // show two. A type without an entry leaves them all hidden.
  for (auto& [key, visual] : _dictionary)
    if (Engine::GameObject* object = visual.Get()) object->SetActive(false);
  const auto found = _dictionary.find(type);
  if (found == _dictionary.end()) return;
  if (Engine::GameObject* object = found->second.Get()) object->SetActive(true);
}

void HelpersBulletVisualComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_dictionary", _dictionary, Engine::Optional);
}

}  // namespace Modules::QX::PlayerAssistants
