// The knight's two trigger listeners, each listed among the knight template's view components so
// that it learns its knight. The body's listener kills the knight when a rolling snowball runs
// into it; the attack trigger's listener offers the knight a strike at whatever enemy walks in
// (the last contact before the next run wins).
#pragma once

#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::PlayerAssistants {

inline constexpr std::string_view EnemyTag = "Enemy";

class DieFromSnowballTriggerListener
    : public Engine::CloneComponent<DieFromSnowballTriggerListener, ViewHub::ViewComponent> {
 public:
  DieFromSnowballTriggerListener() = default;
  // A copy belongs to no knight until it is spawned itself.
  DieFromSnowballTriggerListener(const DieFromSnowballTriggerListener& other) : CloneComponent(other) {}
  DieFromSnowballTriggerListener& operator=(const DieFromSnowballTriggerListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ecs::PackedEntityWithWorld _knight;
};

class PlayerKnightAttackInRange : public Engine::CloneComponent<PlayerKnightAttackInRange, ViewHub::ViewComponent> {
 public:
  PlayerKnightAttackInRange() = default;
  PlayerKnightAttackInRange(const PlayerKnightAttackInRange& other) : CloneComponent(other) {}
  PlayerKnightAttackInRange& operator=(const PlayerKnightAttackInRange&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ecs::PackedEntityWithWorld _knight;
};

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::DieFromSnowballTriggerListener,
             "Modules.QX.PlayerAssistants.DieFromSnowballTriggerListener");
LF_TYPE_NAME(Modules::QX::PlayerAssistants::PlayerKnightAttackInRange,
             "Modules.QX.PlayerAssistants.PlayerKnightAttackInRange");
