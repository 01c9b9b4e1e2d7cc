// Mesh renderers and the list of the enabled ones, which the renderer walks each frame.
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Engine::Render {

namespace {
std::vector<MeshRenderer*>& EnabledList() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}
}  // namespace

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : CloneComponent(other), _primitive(other._primitive), _material(other._material), _color(other._color) {}

// A renderer freed without its OnDisable (a runtime torn down) must not stay listed.
MeshRenderer::~MeshRenderer() { Unlist(); }

glm::vec4 MeshRenderer::GetDrawColor() const {
  const Material* material = _material.Get();
  return material != nullptr ? material->Color : _color;
}

void MeshRenderer::OnEnable() {
  if (_listed) return;
  EnabledList().push_back(this);
  _listed = true;
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::Unlist() {
  if (!_listed) return;
  auto& list = EnabledList();
  list.erase(std::find(list.begin(), list.end(), this));
  _listed = false;
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledList(); }

void MeshRenderer::VisitFields(FieldVisitor& visitor) {
  Behaviour::VisitFields(visitor);
  visitor.Field("primitive", _primitive, Optional);
  visitor.Field("material", _material, Optional);
  visitor.Field("color", _color, Optional);
}

}  // namespace Engine::Render
