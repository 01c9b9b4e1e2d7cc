// The lobby previews handed to their entity at spawn, with the request to follow the saved world.
#include "game/flow/PreviewCollector.h"

#include "engine/ecs/World.h"

namespace Modules::QX::Flow {

void PreviewCollector::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  LevelsPreview& preview = world.GetPool<LevelsPreview>().GetOrAdd(entity);
  preview.ActiveWorld = Data::WorldType::Prairies;
  preview.Pieces = WorldPieces;
  // Made without a direction: the preview swaps in place.
  world.GetPool<ChangeWorldSignal>().Add(world.NewEntity()).IsLoad = true;
}

void PreviewCollector::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("WorldPieces", WorldPieces, Engine::Optional);
}

}  // namespace Modules::QX::Flow
