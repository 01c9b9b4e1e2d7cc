// On the elephant mini-boss's template: makes the enemy a ranged elephant that the hero may aim
// at, with its throws' start point and its sideways patrol (switched on at its first throw), and
// starts its two throw animations for the fight logic.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewComponent.h"

namespace Engine::Anim {
class Animator;
}

namespace Modules::QX::Enemies {

class MiniBossElephantComponent : public Engine::CloneComponent<MiniBossElephantComponent, ViewHub::ViewComponent> {
 public:
  static constexpr const char* SnowTrigger = "throwSnow";
  static constexpr const char* StoneTrigger = "throwStone";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  void SnowThrow();
  void StoneThrow();

 private:
  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Render::TransformRef _projectileSpawn;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::MiniBossElephantComponent, "Modules.QX.Enemies.MiniBossElephantComponent");
