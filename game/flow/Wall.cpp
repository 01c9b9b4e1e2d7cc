// The wall variant's places and visibility.
#include "game/flow/Wall.h"

namespace Modules::QX::Flow {

// Answers where a climb ends, switches the wall together with its extra visuals, and keeps the
// barrel slots renewable. KeepBarrelSlots has to run before RenewBarrelSlot, which copies from the
// spares and not from the slot's current object.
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

void Wall::KeepBarrelSlots() {
  _spareBarrels.resize(_barrels.size());
  for (std::size_t i = 0; i < _barrels.size(); ++i) {
    Engine::GameObject* slot = _barrels[i].Get();
    // A slot that already has a spare is skipped, so a repeated call cannot replace it with a copy
    // of a barrel in use.
    if (slot == nullptr || _spareBarrels[i].Get() != nullptr) continue;
    Engine::GameObject& spare = Engine::Instantiate(*slot, slot->GetTransform().GetParent());
    spare.SetActive(false);
    _spareBarrels[i] = &spare;
  }
}

Engine::GameObject* Wall::RenewBarrelSlot(std::size_t index) {
  // Before KeepBarrelSlots has run the spare list is empty, so even index 0 of three slots gives
  // null.
  if (index >= _barrels.size() || index >= _spareBarrels.size()) return nullptr;
  Engine::GameObject* spare = _spareBarrels[index].Get();
  if (spare == nullptr) return nullptr;
  // Reached only once a spare is found, so a slot without one keeps its old object.
  if (Engine::GameObject* old = _barrels[index].Get()) Engine::Destroy(old);
  Engine::GameObject& fresh = Engine::Instantiate(*spare, spare->GetTransform().GetParent());
  _barrels[index] = &fresh;
  return &fresh;
}

void Wall::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_ladderPlaces", _ladderPlaces, Engine::Optional);
  visitor.Field("_endPosition", _endPosition.ObjectRef(), Engine::Optional);
  visitor.Field("_barrels", _barrels, Engine::Optional);
  visitor.Field("_additionalVisuals", _additionalVisuals, Engine::Optional);
}

}  // namespace Modules::QX::Flow
