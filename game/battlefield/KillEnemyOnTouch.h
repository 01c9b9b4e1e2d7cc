// On a rolling barrel's kill box: every enemy that the box touches takes 9999 damage through
// its HittedSignal, applied by the enemy hit processing like any other hit (bosses included).
// Only colliders tagged "Enemy" whose object or a parent is linked to an entity count. It is
// listed among the barrel template's view components, which is how it learns the world.
#pragma once

#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class KillEnemyOnTouch : public Engine::CloneComponent<KillEnemyOnTouch, ViewHub::ViewComponent> {
 public:
  static constexpr float Damage = 9999.0f;
  static constexpr std::string_view EnemyTag = "Enemy";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ecs::World* _world = nullptr;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::KillEnemyOnTouch, "Modules.QX.Enemies.KillEnemyOnTouch");
