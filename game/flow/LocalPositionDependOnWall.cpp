// Wall-level positions.
#include "game/flow/LocalPositionDependOnWall.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Modules::QX::Flow {

void LocalPositionDependOnWall::UpdatePosition(int wallLevel) {
  // An empty list would make the last index -1, and std::clamp is undefined when its upper bound
  // is below its lower one.
  if (_localPos.empty()) return;
  const int last = static_cast<int>(_localPos.size()) - 1;
  // With three positions, level 2 takes index 1, level 5 is clamped from 4 to 2, and level 0 from
  // -1 to 0.
  GetGameObject()->GetTransform().SetLocalPosition(_localPos[static_cast<std::size_t>(std::clamp(wallLevel - 1, 0, last))]);
}

void LocalPositionDependOnWall::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_localPos", _localPos, Engine::Optional);
}

}  // namespace Modules::QX::Flow
