// Draws one primitive with a colour: the stand-in for a model. Visible while it is enabled and
// its object is active in a running scene; its material can be swapped at run time (frozen,
// dead), and without a material it draws its own colour.
//
// Content: "Engine.MeshRenderer" with "primitive" (Box, Sphere, Capsule, Cylinder, Plane),
// "material" (an Engine.Material asset, optional) and "color" (used when there is no material).
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine::Render {

class MeshRenderer final : public CloneComponent<MeshRenderer, Behaviour> {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other);  // a copy is not drawn until it is enabled itself
  MeshRenderer& operator=(const MeshRenderer&) = delete;
  ~MeshRenderer() override;

  PrimitiveType GetPrimitive() const { return _primitive; }
  void SetPrimitive(PrimitiveType primitive) { _primitive = primitive; }
  // Null when none is set or the asset is gone.
  Material* GetMaterial() const { return _material.Get(); }
  void SetMaterial(const Material* material) { _material = material; }
  glm::vec4 GetColor() const { return _color; }
  void SetColor(glm::vec4 color) { _color = color; }
  // What is drawn: the material's colour, else the renderer's own.
  glm::vec4 GetDrawColor() const;

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

  // The renderers between OnEnable and OnDisable, in the order they were enabled.
  static const std::vector<MeshRenderer*>& Enabled();

 private:
  void Unlist();

  PrimitiveType _primitive = PrimitiveType::Box;
  Ref<Material> _material;
  glm::vec4 _color{1.0f};
  bool _listed = false;
};

}  // namespace Engine::Render

LF_TYPE_NAME(Engine::Render::MeshRenderer, "Engine.MeshRenderer");
