// On an enemy's climb trigger: touching a collider tagged "Wall" tells the enemy's entity that it
// has reached the wall, which starts (or restarts from where it is) a climb up the wall.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class ClimbOnWallTrigger : public Engine::CloneComponent<ClimbOnWallTrigger, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view WallTag = "Wall";

  ClimbOnWallTrigger() = default;
  // A copy belongs to no entity until it is spawned itself.
  ClimbOnWallTrigger(const ClimbOnWallTrigger& other) : CloneComponent(other) {}
  ClimbOnWallTrigger& operator=(const ClimbOnWallTrigger&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::ClimbOnWallTrigger, "Modules.QX.Enemies.ClimbOnWallTrigger");
