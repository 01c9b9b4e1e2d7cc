// Material: its content fields.
#include "engine/render/Material.h"

#include "engine/core/Fields.h"

namespace Engine::Render {

void Material::VisitFields(FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("color", Color, Optional);
}

}  // namespace Engine::Render
