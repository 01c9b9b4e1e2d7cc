// Death at touch: a contact of its object's trigger with an object tagged "Enemy" asks for the
// destruction of the entity it was spawned on. Where it stands, if anywhere, is scene content.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Hero {

class DieOnEnemyTrigger : public Engine::CloneComponent<DieOnEnemyTrigger, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view EnemyTag = "Enemy";

  DieOnEnemyTrigger() = default;
  // A copy of the object belongs to no entity until it is spawned itself.
  DieOnEnemyTrigger(const DieOnEnemyTrigger& other) : CloneComponent(other) {}
  DieOnEnemyTrigger& operator=(const DieOnEnemyTrigger&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::DieOnEnemyTrigger, "Modules.QX.Hero.DieOnEnemyTrigger");
