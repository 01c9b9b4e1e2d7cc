// The bullet's hit detector, on its object beside the trigger collider. A contact with an object
// tagged "Enemy" disarms it (one hit per flight) and marks the bullet hit; when an entity stands
// behind the collider it also reports the hit for the shot modifiers and the enemy side. Contacts
// arrive after the physics step, so what it posts is seen by the whole next run.
#pragma once

#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Hero {

class BulletOnTrigger : public Engine::CloneComponent<BulletOnTrigger, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view EnemyTag = "Enemy";

  BulletOnTrigger() = default;
  // A copy starts linked to nobody: it is armed when its own object is spawned.
  BulletOnTrigger(const BulletOnTrigger& other) : CloneComponent(other) {}
  BulletOnTrigger& operator=(const BulletOnTrigger&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;

  bool IsActive() const { return _isActive; }
  void SetActive(bool active) { _isActive = active; }

 private:
  // Whether the bullet passes through this enemy: the one its cross shot or ricochet came from.
  static bool Ignores(Engine::Ecs::World& world, Engine::Ecs::Entity bullet, Engine::Ecs::Entity enemy);

  bool _isActive = false;
  // The bullet's entity with its world, so a contact after either is gone is dropped.
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::BulletOnTrigger, "Modules.QX.Hero.BulletOnTrigger");
