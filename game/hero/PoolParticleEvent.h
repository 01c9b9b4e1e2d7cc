// On a hit effect's object, beside its particle system: when the particles stop, the effect's
// entity is parked for reuse. The object stays active and where it is; an effect whose particles
// never report a stop is never reused.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Hero {

class PoolParticleEvent : public Engine::CloneComponent<PoolParticleEvent, ViewHub::ViewComponent> {
 public:
  PoolParticleEvent() = default;
  // A copy belongs to no entity until it is spawned itself.
  PoolParticleEvent(const PoolParticleEvent& other) : CloneComponent(other) {}
  PoolParticleEvent& operator=(const PoolParticleEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnParticleSystemStopped() override;

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PoolParticleEvent, "Modules.QX.Hero.PoolParticleEvent");
