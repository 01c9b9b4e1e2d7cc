// The wall variant's places and visibility.
#include "game/flow/Wall.h"

namespace Modules::QX::Flow {

glm::vec3 Wall::GetClimbEndPosition() const {
  if (const Engine::Transform* end = _endPosition.Get()) return end->GetPosition();
  return GetGameObject()->GetTransform().GetPosition();
}

void Wall::SetActive(bool active) {
  GetGameObject()->SetActive(active);
  for (const Engine::Ref<Engine::GameObject>& visual : _additionalVisuals) {
    if (Engine::GameObject* object = visual.Get()) object->SetActive(active);
  }
}

void Wall::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_ladderPlaces", _ladderPlaces, Engine::Optional);
  visitor.Field("_endPosition", _endPosition.ObjectRef(), Engine::Optional);
  visitor.Field("_barrels", _barrels, Engine::Optional);
  visitor.Field("_additionalVisuals", _additionalVisuals, Engine::Optional);
}

}  // namespace Modules::QX::Flow
