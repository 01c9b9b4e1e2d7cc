// One variant of the level's wall (one per wall level of the wall upgrade): where ladders stand
// along it, where climbing enemies arrive on top, its barrel slots, and the objects shown and
// hidden with it.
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
  using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

  // The path along the wall through the places where ladders stand, in order.
  const Objects& GetLadderPlaces() const { return _ladderPlaces; }
  // The world position of the climb's end on top; the wall's own position when content left
  // the end point out.
  glm::vec3 GetClimbEndPosition() const;
  const Objects& GetBarrels() const { return _barrels; }
  // The wall's own object and every additional visual together.
  void SetActive(bool active);

  void SetEndPosition(const Engine::Transform* end) { _endPosition = end; }
  void SetAdditionalVisuals(Objects visuals) { _additionalVisuals = std::move(visuals); }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Objects _ladderPlaces;
  Engine::Render::TransformRef _endPosition;
  Objects _barrels;
  Objects _additionalVisuals;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::Wall, "Modules.QX.Flow.Wall");
