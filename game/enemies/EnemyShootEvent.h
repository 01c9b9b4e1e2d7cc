// On a shooting enemy's animated object: the shoot moment of its clip raises the editor-bound
// `_onShoot` (muzzle flash, sound) and, for a shooter, asks for one projectile from its muzzle at
// its own target. Made outside the systems' run, the request is seen by the whole next run.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "engine/ui/Event.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class EnemyShootEvent : public Engine::CloneComponent<EnemyShootEvent, ViewHub::ViewComponent> {
 public:
  // The clip event's name, which the animation content binds to OnShoot.
  static constexpr std::string_view ShootEventName = "OnShoot";

  EnemyShootEvent() = default;
  // A copy keeps the editor-bound listeners but belongs to no entity until it is spawned itself.
  EnemyShootEvent(const EnemyShootEvent& other) : CloneComponent(other), _onShoot(other._onShoot) {}
  EnemyShootEvent& operator=(const EnemyShootEvent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void OnShoot();
  Engine::UI::Event<>& OnShootEvent() { return _onShoot; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::UI::Event<> _onShoot;
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyShootEvent, "Modules.QX.Enemies.EnemyShootEvent");
