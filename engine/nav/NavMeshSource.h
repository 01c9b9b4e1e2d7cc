// A box of walkable level geometry. A navigation surface gathers every active source in its
// object tree when it builds: the box's upward faces become walkable ground where the agents'
// slope, climb and height allow, its sides and its volume block. The box is given in the
// object's local space (centre and size), so the object's position, rotation and scale apply.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::Nav {

class NavMeshSource : public CloneComponent<NavMeshSource, Component> {
 public:
  glm::vec3 Center{0.0f};
  glm::vec3 Size{1.0f};

  void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine::Nav

LF_TYPE_NAME(Engine::Nav::NavMeshSource, "Engine.NavMeshSource");
