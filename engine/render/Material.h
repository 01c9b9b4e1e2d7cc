// A colour material: the look that content gives a primitive. Materials are shared assets, so
// swapping a renderer's material (a frozen or dead enemy) is a reference change, and changing a
// material's colour changes every renderer that uses it.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine::Render {

class Material : public Asset {
 public:
  // Alpha below 1 draws see-through, after everything opaque.
  glm::vec4 Color{1.0f};

  void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine::Render

LF_TYPE_NAME(Engine::Render::Material, "Engine.Material");
