// On a summoning enemy's animated object: the summon moment of its clip marks the enemy's entity
// for the summoning that follows in the next run.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class EnemySummonEvent : public Engine::CloneComponent<EnemySummonEvent, ViewHub::ViewComponent> {
 public:
  // The clip event's name, which the animation content binds to OnSummon.
  static constexpr std::string_view SummonEventName = "OnSummon";

  EnemySummonEvent() = default;
  // A copy belongs to no entity until it is spawned itself.
  EnemySummonEvent(const EnemySummonEvent& other) : CloneComponent(other) {}
  EnemySummonEvent& operator=(const EnemySummonEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void OnSummon();

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemySummonEvent, "Modules.QX.Enemies.EnemySummonEvent");
