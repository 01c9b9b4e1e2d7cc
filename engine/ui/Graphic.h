// The base of everything a canvas draws: a colour, and whether it takes the pointer. The
// renderer draws colour × tint × the alpha of the canvas groups above (CanvasGroup).
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace Engine::UI {

class RectTransform;

class Graphic : public Behaviour {
 public:
  glm::vec4 GetColor() const { return _color; }
  void SetColor(glm::vec4 color) { _color = color; }
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  // Laid over the colour by a selectable's colour transition; white when there is none.
  glm::vec4 GetTint() const { return _tint; }
  void SetTint(glm::vec4 tint) { _tint = tint; }

  RectTransform* GetRectTransform() const;

  void VisitFields(FieldVisitor& visitor) override;

 private:
  glm::vec4 _color{1.0f};
  bool _raycastTarget = true;
  glm::vec4 _tint{1.0f};
};

}  // namespace Engine::UI
