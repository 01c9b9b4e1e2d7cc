// Every contact of a damage zone.
#include "game/progression/effects/DamageZoneTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Collects who enters and leaves a damage zone into the ZoneContacts of the zone's entity.
// EntityInit packs the entity with its world, and the trigger callbacks need that handle: until it
// is set, Record drops each contact. Both callbacks let the base class handle the contact first
// and then record it.
void DamageZoneTriggerListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                           bool parentOnScene) {
  EnterExitTriggerListener::EntityInit(entity, world, parentOnScene);
  _zone = world.PackEntityWithWorld(entity);
}

void DamageZoneTriggerListener::OnTriggerEnter(Engine::Collider& other) {
  EnterExitTriggerListener::OnTriggerEnter(other);
  Record(other, true);
}

void DamageZoneTriggerListener::OnTriggerExit(Engine::Collider& other) {
  EnterExitTriggerListener::OnTriggerExit(other);
  Record(other, false);
}

void DamageZoneTriggerListener::Record(Engine::Collider& other, bool entered) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity zone = Engine::Ecs::NullEntity;
  // The handle must still resolve, and to the entity the base class holds now; a contact that
  // arrives after the zone has died is dropped.
  if (Entity == Engine::Ecs::NullEntity || !_zone.Unpack(world, zone) || zone != Entity) return;
  const Engine::Ecs::Entity who = Physics::EntityOf(other.GetGameObject());
  if (who == Engine::Ecs::NullEntity || !world->IsEntityAlive(who)) return;
  // Contacts are appended as packed entities, so a reader can tell when one has died since.
  ZoneContacts& contacts = world->GetPool<ZoneContacts>().GetOrAdd(zone);
  (entered ? contacts.Entered : contacts.Exited).push_back(world->PackEntity(who));
}

}  // namespace Modules::QX::PlayerUpgrade
