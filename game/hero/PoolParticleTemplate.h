// The entity template of a pooled hit effect: spawning it gives the entity the effect's particle
// system and the tag of its kind. It is not parked yet: it parks itself when its particles stop
// (PoolParticleEvent).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewElement.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

class PoolParticleTemplate : public Engine::CloneComponent<PoolParticleTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;

  ParticleType GetParticleType() const { return _particleType; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  ParticleType _particleType = ParticleType::Hit;
  Engine::Ref<Engine::Fx::ParticleSystem> _particleSystem;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PoolParticleTemplate, "Modules.QX.Hero.PoolParticleTemplate");
