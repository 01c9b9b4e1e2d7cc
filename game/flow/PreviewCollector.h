// On the lobby's world previews of the level content: at spawn it hands the per-world previews
// to its entity (LevelsPreview, showing Prairies) and asks for the lobby to be brought in line
// with the saved current world (a ChangeWorldSignal made for loading), so the right preview
// slides in as soon as the level stands.
#pragma once

#include "engine/core/Fields.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Flow {

class PreviewCollector final : public Engine::CloneComponent<PreviewCollector, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  WorldPiece WorldPieces;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::PreviewCollector, "Modules.QX.Flow.PreviewCollector");
