// On a melee boss's animated object, beside its animator: the three moments of its attack clip.
// The wind-up stops the boss and shows its attack area sliding for the wind-up's length; the
// blow plays the area's hit effect, asks for the blow's damage (AnimationAttackEventSignal) and
// hides the area; the end lets the boss move again.
//
// Animation events carry only a name, so the wind-up's length rides in it after a colon:
// "BeginAttack:0.8" winds up for 0.8 s ("BeginAttack" alone, for no time at all).
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class BossAttackArea;

class BossEnemyAttackEvent : public Engine::CloneComponent<BossEnemyAttackEvent, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view BeginEventName = "BeginAttack";
  static constexpr std::string_view AttackEventName = "OnAttack";
  static constexpr std::string_view AfterEventName = "AfterAttack";

  BossEnemyAttackEvent() = default;
  // A copy keeps its area but belongs to no entity until it is spawned itself.
  BossEnemyAttackEvent(const BossEnemyAttackEvent& other)
      : CloneComponent(other), _bossAttackArea(other._bossAttackArea) {}
  BossEnemyAttackEvent& operator=(const BossEnemyAttackEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;

  void BeginAttack(float time);
  void OnAttack();
  void AfterAttack();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<BossAttackArea> _bossAttackArea;
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BossEnemyAttackEvent, "Modules.QX.Enemies.BossEnemyAttackEvent");
