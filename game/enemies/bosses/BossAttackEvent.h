// On a ranged boss's animated object, beside its animator: the attack moment of its attack clip
// becomes BossAttackedSignal on the boss's entity, at which the boss's fight logic throws.
#pragma once

#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class BossAttackEvent : public Engine::CloneComponent<BossAttackEvent, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view AttackEventName = "OnAttack";

  BossAttackEvent() = default;
  // A copy belongs to no entity until it is spawned itself.
  BossAttackEvent(const BossAttackEvent& other) : CloneComponent(other) {}
  BossAttackEvent& operator=(const BossAttackEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void OnAttack();

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BossAttackEvent, "Modules.QX.Enemies.BossAttackEvent");
