// The rectangle of a UI object, beside its Transform: anchors (a box in the parent's rect, as
// fractions of it), a pivot (a point of the object's own rect, as fractions of it), the pivot's
// position relative to the anchors, and the size beyond the anchors' box. An object whose
// parent has no rect lays out against the screen; a screen-space canvas covers the screen
// whatever its own values say. A rect placed under a scene object (its parent has no rect, and
// no canvas is on it or above it) lies in that object's world instead: its units are the
// Transform's, its pivot is the Transform's position, and the renderer shows it where the
// camera sees that point (UiCollector.h). Its Transform is never written from the rect, so the
// object it follows keeps its place.
//
// The Transform mirrors the pivot, so that moves, tweens and world positions of UI objects mean
// what they mean for any other object: its local position is the pivot's offset from the
// parent's pivot in the parent's units (with no parent rect, its world position is the pivot in
// screen pixels). The anchored position is the stored value. The mirror is brought in step
// whenever the rect is read or set and by the canvas update of every frame; a Transform
// position that changed since it was last mirrored (a move from outside) is taken over into the
// anchored position first. A Transform position set before the rect was first mirrored (the
// "position" of a content node, say) yields to the anchored position.
//
// Rects stay axis-aligned: an object's rotation is for drawing and moves neither its children's
// rects nor its hit area. Its scale (x and y) scales both.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

// The stored values of a rect, as content gives them.
struct RectValues {
  glm::vec2 AnchorMin{0.5f};
  glm::vec2 AnchorMax{0.5f};
  glm::vec2 Pivot{0.5f};
  glm::vec2 AnchoredPosition{0.0f};
  glm::vec2 SizeDelta{100.0f};
  friend bool operator==(const RectValues&, const RectValues&) = default;
};

// Where a rect lies on the screen: its pivot in screen pixels, screen pixels per local unit, and
// the rect in local units around the pivot.
struct RectFrame {
  glm::vec2 Pivot{0.0f};
  glm::vec2 Scale{1.0f};
  Rect Local;

  Rect World() const;
};

class RectTransform final : public CloneComponent<RectTransform, Component> {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  glm::vec2 GetAnchorMin() const { return _anchorMin; }
  void SetAnchorMin(glm::vec2 value);
  glm::vec2 GetAnchorMax() const { return _anchorMax; }
  void SetAnchorMax(glm::vec2 value);
  glm::vec2 GetPivot() const { return _pivot; }
  void SetPivot(glm::vec2 value);
  glm::vec2 GetAnchoredPosition() const;  // after taking over a move of the Transform
  void SetAnchoredPosition(glm::vec2 value);
  glm::vec2 GetSizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(glm::vec2 value);
  // The lower-left corner relative to the lower-left anchor, and the upper-right corner
  // relative to the upper-right anchor. Setting one moves that corner alone.
  glm::vec2 GetOffsetMin() const;
  void SetOffsetMin(glm::vec2 value);
  glm::vec2 GetOffsetMax() const;
  void SetOffsetMax(glm::vec2 value);
  RectValues GetValues() const;
  void SetValues(const RectValues& values);
  // For layout controllers, which set many rects each frame: the values as stored (a Transform
  // move not yet taken over is not looked at), and values that win over such a move; the
  // Transform follows when the rect is next read.
  RectValues GetStoredValues() const;
  void SetDrivenValues(const RectValues& values);
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  Rect GetRect() const;       // own units, around the pivot
  Rect GetWorldRect() const;  // screen pixels
  // Computed through the parents' rects up to the canvas (or the screen).
  RectFrame GetFrame() const;
  // The frame as a child of a parent whose frame is known: one step of a walk down a tree.
  RectFrame GetFrameIn(const RectFrame& parent) const;
  // The rect of the parent object, when it has one.
  RectTransform* GetParentRect() const;
  // Whether this is the top rect of a tree placed in the world (see above).
  bool IsWorldRoot() const;

  void VisitFields(FieldVisitor& visitor) override;

 private:
  // What the rect is laid out against, which also says how the Transform mirrors the pivot.
  enum class Mount { Child, Free, RootCanvas, World };

  Mount GetMount(const RectTransform*& parent) const;
  RectFrame Place(const RectFrame& parent, Mount mount) const;
  void Reconcile(glm::vec2 anchorReference, Mount mount) const;
  // Runs a change between two reconciliations: the first takes over any outside move under the
  // old values, the second mirrors the new ones.
  template <class Fn>
  void Change(Fn&& change);
  void ApplyOffsetMin(glm::vec2 value);
  void ApplyOffsetMax(glm::vec2 value);

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  mutable glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f};
  mutable glm::vec2 _mirrored{0.0f};  // the Transform position as last mirrored
  mutable bool _mirrorValid = false;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::RectTransform, "Engine.UI.RectTransform");
