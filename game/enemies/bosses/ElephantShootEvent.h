// On the elephant's animated object, beside its animator: the release moments of its two throw
// clips play the throw's particle and become ElephantAttackSignal (snow or stone) on its
// entity, at which the fight logic throws.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/enemies/Components.h"

namespace Engine::Fx {
class ParticleSystem;
}

namespace Modules::QX::Enemies {

class ElephantShootEvent : public Engine::CloneComponent<ElephantShootEvent, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view SnowEventName = "OnSnowThrow";
  static constexpr std::string_view StoneEventName = "OnStoneThrow";

  ElephantShootEvent() = default;
  // A copy keeps its particle but belongs to no entity until it is spawned itself.
  ElephantShootEvent(const ElephantShootEvent& other) : CloneComponent(other), _attackParticle(other._attackParticle) {}
  ElephantShootEvent& operator=(const ElephantShootEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void OnSnowThrow() { Throw(AttackType::Snow); }
  void OnStoneThrow() { Throw(AttackType::Stone); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Throw(AttackType type);

  Engine::Ref<Engine::Fx::ParticleSystem> _attackParticle;
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::ElephantShootEvent, "Modules.QX.Enemies.ElephantShootEvent");
