// On a unit's animated object, beside its animator: turns the attack event of the unit's clips
// into AnimationAttackEventSignal on the unit's entity. The hero's shot and the enemies' blows
// happen only on it, so they land on the animation's frame rather than on a timer.
#pragma once

#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Hero {

class AnimationAttackEvent : public Engine::CloneComponent<AnimationAttackEvent, ViewHub::ViewComponent> {
 public:
  // The clip event's name, which the animation content binds to OnAttack.
  static constexpr std::string_view AttackEventName = "OnAttack";

  AnimationAttackEvent() = default;
  // A copy belongs to no entity until it is spawned itself.
  AnimationAttackEvent(const AnimationAttackEvent& other) : CloneComponent(other) {}
  AnimationAttackEvent& operator=(const AnimationAttackEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void OnAttack();

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::AnimationAttackEvent, "Modules.QX.Hero.AnimationAttackEvent");
