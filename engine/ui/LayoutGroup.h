// The base of the layout groups, which place (and may size) the active children of their
// object that have a rect, inside the group's rect less its padding, aligned by the child
// alignment. A placed child is anchored at the group's top-left corner. Layout runs per axis,
// horizontal first: every group measures its children (inner groups before outer ones), then
// every group places its children (outer groups before inner ones); Layout::Rebuild drives it
// and the canvas update runs it every frame, so a group's children are where it puts them.
//
// Without layout elements, a child's preferred size is its size when the group does not control
// it, and nothing (0) when it does, except that a child that is itself a group brings its
// content's size; forced expansion shares out the room left over.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

struct RectOffset {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;

  int Horizontal() const { return Left + Right; }
  int Vertical() const { return Top + Bottom; }
  void VisitFields(FieldVisitor& v) {
    v.Field("left", Left, Optional);
    v.Field("right", Right, Optional);
    v.Field("top", Top, Optional);
    v.Field("bottom", Bottom, Optional);
  }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// Sizes along one axis: the least, the wanted, and the share of any room left over.
struct LayoutSizes {
  float Min = 0.0f;
  float Preferred = 0.0f;
  float Flexible = 0.0f;
};

class LayoutGroup : public Behaviour {
 public:
  const RectOffset& GetPadding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { _padding = padding; }
  TextAnchor GetChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

  // The two steps of an axis (0 horizontal, 1 vertical).
  virtual void CalculateLayout(int axis) = 0;
  virtual void SetLayout(int axis) = 0;
  // What CalculateLayout found: the content's sizes along the axis, padding included.
  const LayoutSizes& GetLayoutSizes(int axis) const { return _sizes[axis]; }

  // Lays out this group's tree now, as the canvas update would.
  void Rebuild();
  // Groups active and enabled: the canvas update skips layout while there are none.
  static int LiveCount();

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 protected:
  RectTransform* GetRect() const;
  // Calls fn(RectTransform&) for each active child with a rect, in order.
  template <class Fn>
  void ForEachChild(Fn&& fn) const {
    for (Transform* child : GetGameObject()->GetTransform().GetChildren()) {
      GameObject& object = child->GetGameObject();
      if (!object.IsActiveSelf()) continue;
      if (auto* rect = object.GetComponent<RectTransform>()) fn(*rect);
    }
  }
  int CountChildren() const;
  // Where content of this size (padding left out) starts along the axis, from the top-left.
  float GetStartOffset(int axis, float available, float requiredWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Anchors the child at the top-left corner and places it `position` in from there along the
  // axis, with `size` (or its own size).
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);
  void SetLayoutSizes(int axis, LayoutSizes sizes) { _sizes[axis] = sizes; }

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  LayoutSizes _sizes[2];
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::TextAnchor> {
  static constexpr EnumValue Values[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                         {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                         {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
};
