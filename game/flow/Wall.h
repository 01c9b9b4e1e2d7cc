// One variant of the level's wall (one per wall level of the wall upgrade): where ladders stand
// along it, where climbing enemies arrive on top, its barrel slots, and the objects shown and
// hidden with it.
//
// A barrel slot's object is its barrel once bought, and goes with the barrel's entity when the
// round is cleared away. So that the slots never run out, the wall keeps a spare of each slot as
// the level content made it (an inactive copy beside it) and renews a slot from its spare.
#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"

namespace Modules::QX::Flow {

class Wall final : public Engine::CloneComponent<Wall> {
 public:
  Wall() = default;
  // A copy of the wall keeps its own slots' spares, made anew from its own slots.
  Wall(const Wall& other)
      : CloneComponent(other),
        _ladderPlaces(other._ladderPlaces),
        _endPosition(other._endPosition),
        _barrels(other._barrels),
        _additionalVisuals(other._additionalVisuals) {}
  Wall& operator=(const Wall&) = delete;

  using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

  // The path along the wall through the places where ladders stand, in order.
  const Objects& GetLadderPlaces() const { return _ladderPlaces; }
  // The world position of the climb's end on top; the wall's own position when content left
  // the end point out.
  glm::vec3 GetClimbEndPosition() const;
  const Objects& GetBarrels() const { return _barrels; }
  // The wall's own object and every additional visual together.
  void SetActive(bool active);
  // Copies each barrel slot, as it stands now, into its spare; once per slot.
  void KeepBarrelSlots();
  // Replaces slot `index` by a fresh copy of its spare (the old object, if any, is destroyed)
  // and returns it; null without a spare.
  Engine::GameObject* RenewBarrelSlot(std::size_t index);

  void SetEndPosition(const Engine::Transform* end) { _endPosition = end; }
  void SetAdditionalVisuals(Objects visuals) { _additionalVisuals = std::move(visuals); }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Objects _ladderPlaces;
  Engine::Render::TransformRef _endPosition;
  Objects _barrels;
  Objects _additionalVisuals;
  Objects _spareBarrels;  // one per slot once kept; never spawned, never shown
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::Wall, "Modules.QX.Flow.Wall");
