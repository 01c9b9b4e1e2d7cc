// The trigger listener of a damage zone (a spike trap, a saw, a burning ring): besides the
// frame's last entry and exit (Triggered, ExitTriggered) it keeps every one of them in the zone
// entity's ZoneContacts, so that none is lost when several enemies come or go together.
#pragma once

#include "engine/ecs/Entity.h"
#include "game/flow/EnterExitTriggerListener.h"

namespace Modules::QX::PlayerUpgrade {

class DamageZoneTriggerListener final
    : public Engine::CloneComponent<DamageZoneTriggerListener, Flow::EnterExitTriggerListener> {
 public:
  DamageZoneTriggerListener() = default;
  // A copy listens for nobody until it is spawned itself.
  DamageZoneTriggerListener(const DamageZoneTriggerListener& other) : CloneComponent(other) {}
  DamageZoneTriggerListener& operator=(const DamageZoneTriggerListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  void Record(Engine::Collider& other, bool entered);

  Engine::Ecs::PackedEntityWithWorld _zone;
};

}  // namespace Modules::QX::PlayerUpgrade

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::DamageZoneTriggerListener,
             "Modules.QX.PlayerUpgrade.DamageZoneTriggerListener");
