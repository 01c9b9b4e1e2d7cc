// The base of everything a canvas draws: a colour, and whether it takes the pointer. The
// renderer draws colour × tint × the alpha of the canvas groups above (CanvasGroup).
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace Engine::UI {

class RectTransform;

class Graphic : public Behaviour {
 public:
  Graphic() = default;
  // A copy starts unlisted: it joins the enabled list by its own OnEnable.
  Graphic(const Graphic& other);
  Graphic& operator=(const Graphic&) = delete;
  ~Graphic() override;

  glm::vec4 GetColor() const { return _color; }
  void SetColor(glm::vec4 color) { _color = color; }
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  // Laid over the colour by a selectable's colour transition; white when there is none.
  glm::vec4 GetTint() const { return _tint; }
  void SetTint(glm::vec4 tint) { _tint = tint; }

  RectTransform* GetRectTransform() const;

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

  // The graphics between OnEnable and OnDisable, in the order they were enabled: the renderer
  // finds the widgets placed under scene objects through them, having no canvas to start from.
  static const std::vector<Graphic*>& Enabled();

 private:
  void Unlist();

  glm::vec4 _color{1.0f};
  bool _raycastTarget = true;
  glm::vec4 _tint{1.0f};
  bool _listed = false;
};

}  // namespace Engine::UI
