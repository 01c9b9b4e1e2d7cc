// ScrollRect: the normalised position from the content's and the viewport's rects on screen.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Turns the positions of two rects on screen into a scroll fraction, and a wanted fraction back
// into a move of the content. Reading and writing work on one axis at a time (0 for x, 1 for y)
// and measure in screen pixels, so the two rects need not share a parent or a scale. The result is
// not stored: it is derived afresh from the rects on each read.
RectTransform* ScrollRect::GetViewport() const {
  if (RectTransform* set = _viewport.Get()) return set;
  const GameObject* object = GetGameObject();
  return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

float ScrollRect::GetAxis(int axis) const {
  const RectTransform* content = GetContent();
  const RectTransform* viewport = GetViewport();
  if (content == nullptr || viewport == nullptr) return 0.0f;
  const Rect view = viewport->GetWorldRect();
  const Rect shown = content->GetWorldRect();
  const float hidden = shown.Size[axis] - view.Size[axis];
  // Content that fits reads as wherever its lower edge lies against the viewport's.
  if (hidden <= 1e-4f) return view.Min[axis] > shown.Min[axis] ? 1.0f : 0.0f;
  // With a viewport from 0 to 100 and content from -100 to 200, 200 pixels are hidden and the
  // result is 100 / 200 = 0.5.
  return (view.Min[axis] - shown.Min[axis]) / hidden;
}

glm::vec2 ScrollRect::GetNormalizedPosition() const { return {GetAxis(0), GetAxis(1)}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetAxis(0, position.x);
  SetAxis(1, position.y);
}

void ScrollRect::SetAxis(int axis, float value) {
  RectTransform* content = GetContent();
  const RectTransform* viewport = GetViewport();
  if (content == nullptr || viewport == nullptr) return;
  const Rect view = viewport->GetWorldRect();
  const RectFrame frame = content->GetFrame();
  const Rect shown = frame.World();
  // The inverse of GetAxis: in that example 0.5 asks for a lower edge at 0 - 0.5 * 200 = -100. The
  // value is not clamped, so 1.5 scrolls past the end.
  const float wantedMin = view.Min[axis] - value * (shown.Size[axis] - view.Size[axis]);
  // The move is in screen pixels; the anchored position is in the parent's units.
  const RectTransform* parent = content->GetParentRect();
  const float unit = parent != nullptr ? parent->GetFrame().Scale[axis] : 1.0f;
  // Dividing by the parent's scale turns pixels into its units (60 pixels at scale 2 are 30), so a
  // collapsed parent leaves the content where it is.
  if (std::fabs(unit) < 1e-6f) return;
  glm::vec2 anchored = content->GetAnchoredPosition();
  anchored[axis] += (wantedMin - shown.Min[axis]) / unit;
  content->SetAnchoredPosition(anchored);
}

void ScrollRect::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("content", _content, Optional);
  v.Field("viewport", _viewport, Optional);
  v.Field("horizontal", _horizontal, Optional);
  v.Field("vertical", _vertical, Optional);
}

}  // namespace Engine::UI
