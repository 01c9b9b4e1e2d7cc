// On the yeti boss's template: makes the enemy a ranged yeti that the hero may aim at, with its
// stones' start point and a sideways patrol that is never switched on, and sets its attack
// animation's speed from the bosses' configuration.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewComponent.h"

namespace Engine::Anim {
class Animator;
}
namespace Modules::QX::Data {
class EnemyBossesConfig;
}

namespace Modules::QX::Enemies {

class BossYetiComponent : public Engine::CloneComponent<BossYetiComponent, ViewHub::ViewComponent> {
 public:
  static constexpr const char* AttackSpeedParameter = "attackSpeed";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _projectileSpawn;
  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ref<Data::EnemyBossesConfig> _enemyBossesConfig;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BossYetiComponent, "Modules.QX.Enemies.BossYetiComponent");
