// A trigger listener that also reports exits: besides the entry of its base (Triggered), a
// collider leaving its trigger puts ExitTriggered on the listener's entity. Until the listener
// is spawned (null entity) exits change nothing, like entries.
#pragma once

#include "engine/ecs/Entity.h"
#include "framework/physics/TriggerListener.h"

namespace Modules::QX::Flow {

class EnterExitTriggerListener
    : public Engine::CloneComponent<EnterExitTriggerListener, Physics::TriggerListener> {
 public:
  EnterExitTriggerListener() = default;
  // A copy listens for nobody until it is spawned itself.
  EnterExitTriggerListener(const EnterExitTriggerListener& other) : CloneComponent(other) {}
  EnterExitTriggerListener& operator=(const EnterExitTriggerListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  // The world and generation of the entity, so an exit after it is gone lands nowhere.
  Engine::Ecs::PackedEntityWithWorld _self;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::EnterExitTriggerListener, "Modules.QX.Flow.EnterExitTriggerListener");
