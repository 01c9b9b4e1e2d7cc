// The play scenery handed to its entity at spawn.
#include "game/flow/LevelVisualCollector.h"

#include "engine/ecs/World.h"

namespace Modules::QX::Flow {

void LevelVisualCollector::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                      bool /*parentOnScene*/) {
  world.GetPool<LevelVisuals>().GetOrAdd(entity).Visuals = _visuals;
}

void LevelVisualCollector::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_visuals", _visuals, Engine::Optional);
}

}  // namespace Modules::QX::Flow
