// The view components on the hero for the shield and the blade ring: each puts its looks on the
// hero's entity when the hero spawns. The blade ring keeps its world rotation at the identity
// every frame, so it does not turn with the hero.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::PlayerUpgrade {

class ShieldComponent final : public Engine::CloneComponent<ShieldComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _shield;
};

class BladeCircleComponent final : public Engine::CloneComponent<BladeCircleComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void Update() override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _visual;
  std::vector<Engine::Ref<Engine::GameObject>> _blades;
};

}  // namespace Modules::QX::PlayerUpgrade

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::ShieldComponent, "Modules.QX.PlayerUpgrade.ShieldComponent");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::BladeCircleComponent, "Modules.QX.PlayerUpgrade.BladeCircleComponent");
