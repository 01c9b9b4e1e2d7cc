// The raise places.
#include "game/progression/effects/NecromancyPoints.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "game/allies/knights/Components.h"

namespace Modules::QX::PlayerUpgrade::OrvaneComponents {

// Fills the entity's list of raise places from the objects set in the level content, the list from
// which NecromancyProcessing later draws and removes places.
void NecromancyPoints::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  std::vector<Engine::Render::TransformRef>& points = world.GetPool<PlayerAssistants::NecromancyPoints>().GetOrAdd(entity).Points;
  // GetOrAdd may hand back a list that already has entries, so it is emptied first and no place is
  // listed twice.
  points.clear();
  points.reserve(_necromancyPoints.size());
  for (const Engine::Ref<Engine::GameObject>& ref : _necromancyPoints) {
    // A reference that no longer resolves is skipped, so the list can be shorter than the field.
    if (Engine::GameObject* object = ref.Get()) PlayerAssistants::Points::Add(points, Engine::Render::TransformRef(&object->GetTransform()));
  }
}

void NecromancyPoints::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_necromancyPoints", _necromancyPoints, Engine::Optional);
}

}  // namespace Modules::QX::PlayerUpgrade::OrvaneComponents
