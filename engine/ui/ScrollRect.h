// A scroll view: a content rect seen through a viewport (its own rect unless one is set). The
// normalised position says which part shows: 0 puts the content's left (bottom) edge at the
// viewport's left (bottom) edge, 1 its right (top) edge at the viewport's right (top) edge.
// Nothing scrolls by itself here (no dragging, no inertia): code moves the content, through
// the normalised position or the content's anchored position.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class RectTransform;

class ScrollRect final : public CloneComponent<ScrollRect, Behaviour> {
 public:
  RectTransform* GetContent() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* GetViewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool IsHorizontal() const { return _horizontal; }
  void SetHorizontal(bool value) { _horizontal = value; }
  bool IsVertical() const { return _vertical; }
  void SetVertical(bool value) { _vertical = value; }

  glm::vec2 GetNormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }
  // Stops any motion of the content; as nothing moves it here, there is none to stop.
  void StopMovement() {}

  void VisitFields(FieldVisitor& visitor) override;

 private:
  float GetAxis(int axis) const;
  void SetAxis(int axis, float value);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::ScrollRect, "Engine.UI.ScrollRect");
