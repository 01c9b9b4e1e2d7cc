// Placed on one scene object: when its entity is made, it holds the world run's experience
// (the cached one, its level to be worked out again in the same frame).
#pragma once

#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Progression {

class PlayerExperienceComponent final
    : public Engine::CloneComponent<PlayerExperienceComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Progression

LF_TYPE_NAME(Modules::QX::Progression::PlayerExperienceComponent, "Modules.QX.Progression.PlayerExperienceComponent");
