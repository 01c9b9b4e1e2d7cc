// The trigger of an ice puddle: an ordinary enemy that steps on it slides (OnIceTag, moving
// faster and not starting to shoot) and plays its slipping look until it steps off. Bosses and
// mini-bosses keep their footing. Listed among the puddle template's view components, which
// tells it the world the enemies live in.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class IcePuddleTriggerListener
    : public Engine::CloneComponent<IcePuddleTriggerListener, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view EnemyTag = "Enemy";

  IcePuddleTriggerListener() = default;
  // A copy of the puddle listens for nobody until it is spawned itself.
  IcePuddleTriggerListener(const IcePuddleTriggerListener& other) : CloneComponent(other) {}
  IcePuddleTriggerListener& operator=(const IcePuddleTriggerListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  // Leaving any one puddle ends the slide, also where puddles overlap.
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  // The enemy entity of a collider tagged "Enemy", in the puddle's world.
  bool EnemyOf(const Engine::Collider& other, Engine::Ecs::World*& world, Engine::Ecs::Entity& enemy) const;

  Engine::Ecs::PackedEntityWithWorld _self;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::IcePuddleTriggerListener, "Modules.QX.Enemies.IcePuddleTriggerListener");
