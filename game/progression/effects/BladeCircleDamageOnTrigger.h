// On each blade of the ring: an enemy (a collider tagged "Enemy" linked to an entity) that comes
// into the blade takes BladeCircleDamage once, through its HittedSignal; it is cut again only
// after it has left and come back. Listed among the hero template's view components, which is
// how it learns the world.
#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/data/PlayerBonusesConfig.h"

namespace Modules::QX::PlayerUpgrade {

class BladeCircleDamageOnTrigger final
    : public Engine::CloneComponent<BladeCircleDamageOnTrigger, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view EnemyTag = "Enemy";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Data::PlayerBonusesConfig> _bonusesConfig;
  Engine::Ecs::World* _world = nullptr;
};

}  // namespace Modules::QX::PlayerUpgrade

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::BladeCircleDamageOnTrigger,
             "Modules.QX.PlayerUpgrade.BladeCircleDamageOnTrigger");
