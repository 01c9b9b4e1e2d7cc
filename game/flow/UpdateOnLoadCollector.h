// Placed on the level template: when the level's entity is made, it gathers every UpdateOnLoad
// object of the loaded scenes (inactive ones too) into that entity's Components::UpdateOnLoad.
#pragma once

#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Flow {

class UpdateOnLoadCollector final : public Engine::CloneComponent<UpdateOnLoadCollector, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::UpdateOnLoadCollector, "Modules.QX.Flow.UpdateOnLoadCollector");
