// An object of the level whose local position depends on the wall's level (a wall upgrade makes
// the wall taller, and what stands on it moves with it): one local position per wall level.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Modules::QX::Flow {

class LocalPositionDependOnWall final : public Engine::CloneComponent<LocalPositionDependOnWall> {
 public:
  // Entry wallLevel - 1, clamped into the list: level 0 or below takes the first, a level past
  // the end the last. A list left empty moves nothing.
  void UpdatePosition(int wallLevel);

  void SetLocalPositions(std::vector<glm::vec3> positions) { _localPos = std::move(positions); }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<glm::vec3> _localPos;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::LocalPositionDependOnWall, "Modules.QX.Flow.LocalPositionDependOnWall");
