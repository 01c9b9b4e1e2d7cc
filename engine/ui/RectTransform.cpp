// Rect maths: the frame of a rect from its parent's frame, and the mirror of the pivot in the
// object's Transform.
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

namespace {

// The frame of whatever has no rect above it: the screen, its origin at the bottom-left corner.
RectFrame ScreenFrame() {
  RectFrame frame;
  frame.Local = Rect{glm::vec2(0.0f), Screen::Size()};
  return frame;
}

glm::vec2 ReadMirror(const Transform& transform, bool local) {
  const glm::vec3 p = local ? transform.GetLocalPosition() : transform.GetPosition();
  return {p.x, p.y};
}

// Starts from the full position so that z survives the write.
void WriteMirror(Transform& transform, bool local, glm::vec2 value) {
  glm::vec3 p = local ? transform.GetLocalPosition() : transform.GetPosition();
  p.x = value.x;
  p.y = value.y;
  if (local) {
    transform.SetLocalPosition(p);
  } else {
    transform.SetPosition(p);
  }
}

}  // namespace

// A negative scale swaps the corners, so the result is put in order again: on one axis, Min -50,
// size 100, scale -1 and pivot 200 give a = 250 and b = 150, hence Min 150 and size 100.
Rect RectFrame::World() const {
  const glm::vec2 a = Pivot + Scale * Local.Min;
  const glm::vec2 b = Pivot + Scale * Local.Max();
  return Rect{glm::min(a, b), glm::abs(b - a)};
}

// Looks at the direct parent only: a plain Transform in between ends the chain of rects.
RectTransform* RectTransform::GetParentRect() const {
  const GameObject* object = GetGameObject();
  if (object == nullptr) return nullptr;
  const Transform* parent = object->GetTransform().GetParent();
  return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// The order of the tests decides: a rect parent wins even when this object has a Canvas, so a
// nested canvas is laid out like any child. World needs a parent, but no Canvas on any ancestor.
RectTransform::Mount RectTransform::GetMount(const RectTransform*& parent) const {
  parent = GetParentRect();
  if (parent != nullptr) return Mount::Child;
  const GameObject* object = GetGameObject();
  if (object == nullptr) return Mount::Free;
  if (object->GetComponent<Canvas>() != nullptr) return Mount::RootCanvas;
  const Transform* above = object->GetTransform().GetParent();
  if (above == nullptr) return Mount::Free;
  for (; above != nullptr; above = above->GetParent()) {
    if (above->GetGameObject().GetComponent<Canvas>() != nullptr) return Mount::Free;
  }
  return Mount::World;
}

bool RectTransform::IsWorldRoot() const {
  const RectTransform* parent = nullptr;
  return GetMount(parent) == Mount::World;
}

// Climbs to the topmost rect and places each one on the way back down. Nothing is cached, so the
// cost grows with depth, but ancestors have reconciled their Transforms before this rect is
// placed.
RectFrame RectTransform::GetFrame() const {
  const RectTransform* parent = nullptr;
  const Mount mount = GetMount(parent);
  if (mount == Mount::Child) return Place(parent->GetFrame(), mount);
  return Place(mount == Mount::World ? RectFrame{} : ScreenFrame(), mount);
}

// Spares the climb for a caller that already holds the parent's frame. `parent` must be the frame
// of this rect's actual parent, since the Transform is reconciled against it.
RectFrame RectTransform::GetFrameIn(const RectFrame& parent) const { return Place(parent, Mount::Child); }

RectFrame RectTransform::Place(const RectFrame& parent, Mount mount) const {
  RectFrame frame;
  if (mount == Mount::RootCanvas) {
    // A root canvas fills the screen whatever its anchors and size delta: at 1920 x 1080 with
    // pivot 0.5, Local starts at (-960, -540) and the pivot lands on (960, 540).
    const glm::vec2 size = parent.Local.Size;
    frame.Local = Rect{-_pivot * size, size};
    frame.Pivot = _pivot * size;
    Reconcile(frame.Pivot, mount);
    return frame;
  }
  if (mount == Mount::World) {
    // Laid out in the object's own plane around its Transform, which the renderer places and
    // scales: there is nothing to anchor to and nothing to mirror.
    frame.Local = Rect{-_pivot * _sizeDelta, _sizeDelta};
    frame.Pivot = _anchoredPosition;
    return frame;
  }
  // For a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20 give 400 * 0.5 + 20 = 220.
  const glm::vec2 size = parent.Local.Size * (_anchorMax - _anchorMin) + _sizeDelta;
  // The point that `_anchoredPosition` is measured from: the pivot's share of the way between the
  // anchors, in the parent's local units.
  const glm::vec2 reference =
      parent.Local.Min + parent.Local.Size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
  // Must come before `_anchoredPosition` is read below, because it may replace it with a move made
  // on the Transform.
  Reconcile(reference, mount);
  const glm::vec2 local = reference + _anchoredPosition;
  frame.Local = Rect{-_pivot * size, size};
  // The offset is in the parent's units, so only the parent's scale applies; the object's own
  // scale affects its content and children through frame.Scale.
  frame.Pivot = parent.Pivot + parent.Scale * local;
  glm::vec2 scale{1.0f};
  if (const GameObject* object = GetGameObject()) {
    const glm::vec3 s = object->GetTransform().GetLocalScale();
    scale = {s.x, s.y};
  }
  frame.Scale = parent.Scale * scale;
  return frame;
}

// Keeps `_anchoredPosition` and the Transform in step, in both directions. `_mirrored` is the
// Transform's position as last seen, so a difference means outside code moved it. With reference
// 100 and offset 20 the mirror is 120; if the Transform is then set to 150, the offset becomes 50.
void RectTransform::Reconcile(glm::vec2 anchorReference, Mount mount) const {
  GameObject* object = GetGameObject();
  if (object == nullptr) return;
  Transform& transform = object->GetTransform();
  const bool local = mount == Mount::Child;
  const glm::vec2 mirrored = ReadMirror(transform, local);
  // A canvas is placed by the screen alone (the reference is its pivot): a move of its
  // Transform is undone, not taken over.
  const bool canvas = mount == Mount::RootCanvas;
  // While the mirror is invalid the fields win, and the Transform's position is overwritten below
  // instead of being taken over.
  if (_mirrorValid && mirrored != _mirrored && !canvas) _anchoredPosition = mirrored - anchorReference;
  const glm::vec2 wanted = canvas ? anchorReference : anchorReference + _anchoredPosition;
  if (!_mirrorValid || wanted != mirrored) {
    WriteMirror(transform, local, wanted);
    // Read back: a world position goes through the parents' matrices and may not come back
    // bit for bit, which must not look like a move from outside next time.
    _mirrored = ReadMirror(transform, local);
  } else {
    _mirrored = mirrored;
  }
  _mirrorValid = true;
}

// The first GetFrame takes over a pending Transform move against the old anchors and pivot;
// otherwise it would be measured from the new reference, or override a newly set position. The
// second writes the result to the Transform.
template <class Fn>
void RectTransform::Change(Fn&& change) {
  GetFrame();
  change();
  GetFrame();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
  Change([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  Change([&] { _anchorMax = value; });
}

void RectTransform::SetPivot(glm::vec2 value) {
  Change([&] { _pivot = value; });
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
  GetFrame();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  Change([&] { _anchoredPosition = value; });
}

// The size does not move the pivot; children's mirrors follow when they are next read.
void RectTransform::SetSizeDelta(glm::vec2 value) { _sizeDelta = value; }

// The lower-left corner measured from the lower-left anchor, as the upper-right one below is from
// the upper-right anchor.
glm::vec2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - _sizeDelta * _pivot; }

glm::vec2 RectTransform::GetOffsetMax() const {
  return GetAnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

// Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5 and
// position 0, changing -50 to -30 gives size delta 80 and position 10, so the far edge stays at
// 50. It uses the raw fields because GetOffsetMin would reconcile in mid-change.
void RectTransform::ApplyOffsetMin(glm::vec2 value) {
  const glm::vec2 offset = value - (_anchoredPosition - _sizeDelta * _pivot);
  if (offset == glm::vec2(0.0f)) return;
  _sizeDelta -= offset;
  _anchoredPosition += offset * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::ApplyOffsetMax(glm::vec2 value) {
  const glm::vec2 offset = value - (_anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot));
  if (offset == glm::vec2(0.0f)) return;
  _sizeDelta += offset;
  _anchoredPosition += offset * _pivot;
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
  Change([&] { ApplyOffsetMin(value); });
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  Change([&] { ApplyOffsetMax(value); });
}

RectValues RectTransform::GetValues() const {
  return RectValues{_anchorMin, _anchorMax, _pivot, GetAnchoredPosition(), _sizeDelta};
}

void RectTransform::SetValues(const RectValues& values) {
  Change([&] {
    _anchorMin = values.AnchorMin;
    _anchorMax = values.AnchorMax;
    _pivot = values.Pivot;
    _anchoredPosition = values.AnchoredPosition;
    _sizeDelta = values.SizeDelta;
  });
}

// Reads the fields without GetFrame, so a pending move of the Transform is not included.
RectValues RectTransform::GetStoredValues() const {
  return RectValues{_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta};
}

// Dropping the mirror makes the next GetFrame push these values to the Transform; otherwise a
// pending outside move could replace the driven position. Until then the Transform keeps its old
// position.
void RectTransform::SetDrivenValues(const RectValues& values) {
  _anchorMin = values.AnchorMin;
  _anchorMax = values.AnchorMax;
  _pivot = values.Pivot;
  _anchoredPosition = values.AnchoredPosition;
  _sizeDelta = values.SizeDelta;
  _mirrorValid = false;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = GetParentRect();
  const glm::vec2 parentSize = parent != nullptr ? parent->GetFrame().Local.Size : Screen::Size();
  const int i = static_cast<int>(axis);
  // Solves the size formula in Place for the size delta: 220 wanted in a parent of 400 with
  // anchors 0.25 to 0.75 gives 220 - 200 = 20.
  _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
}

Rect RectTransform::GetRect() const { return GetFrame().Local; }

Rect RectTransform::GetWorldRect() const { return GetFrame().World(); }

void RectTransform::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  v.Field("anchorMin", _anchorMin, Optional);
  v.Field("anchorMax", _anchorMax, Optional);
  v.Field("pivot", _pivot, Optional);
  v.Field("anchoredPosition", _anchoredPosition, Optional);
  v.Field("sizeDelta", _sizeDelta, Optional);
  // Corner offsets, when given, are applied over the values above.
  glm::vec2 offsetMin = _anchoredPosition - _sizeDelta * _pivot;
  // Each apply keeps the opposite corner, so when both offsets are given the second does not
  // disturb the first.
  if (v.Field("offsetMin", offsetMin, Optional)) ApplyOffsetMin(offsetMin);
  glm::vec2 offsetMax = _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot);
  if (v.Field("offsetMax", offsetMax, Optional)) ApplyOffsetMax(offsetMax);
}

}  // namespace Engine::UI
