// On the play scenery of the level content: at spawn it hands the per-world scenery objects to
// its entity (LevelVisuals), through which the world transition moves and shows them.
#pragma once

#include "engine/core/Fields.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Flow {

class LevelVisualCollector final : public Engine::CloneComponent<LevelVisualCollector, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  WorldPiece _visuals;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::LevelVisualCollector, "Modules.QX.Flow.LevelVisualCollector");
