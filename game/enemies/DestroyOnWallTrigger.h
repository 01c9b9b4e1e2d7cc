// On an enemy's body: an enemy that rolls into the wall breaks there. A snowball that reaches
// the wall gives no experience.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class DestroyOnWallTrigger : public Engine::CloneComponent<DestroyOnWallTrigger, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view WallTag = "Wall";

  DestroyOnWallTrigger() = default;
  // A copy belongs to no entity until it is spawned itself.
  DestroyOnWallTrigger(const DestroyOnWallTrigger& other) : CloneComponent(other) {}
  DestroyOnWallTrigger& operator=(const DestroyOnWallTrigger&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::DestroyOnWallTrigger, "Modules.QX.Enemies.DestroyOnWallTrigger");
