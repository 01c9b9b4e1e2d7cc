// Rows and columns: the children one after another along the group's axis, `spacing` apart.
// Controlling a child's size sets it (along that axis) from its preferred size plus its share of
// the room left over; forcing expansion gives every child a share. Along the other axis each
// child takes the inner size when it expands, else its preferred size, aligned within.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float GetSpacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  bool GetChildForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
  bool GetChildForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }
  bool GetChildControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool value) { _childControlWidth = value; }
  bool GetChildControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool value) { _childControlHeight = value; }

  void VisitFields(FieldVisitor& visitor) override;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  bool ControlsSize(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
  bool ForcesExpand(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;

  float _spacing = 0.0f;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
};

class HorizontalLayoutGroup final : public CloneComponent<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  void CalculateLayout(int axis) override { CalcAlongAxis(axis, false); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup final : public CloneComponent<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  void CalculateLayout(int axis) override { CalcAlongAxis(axis, true); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::HorizontalLayoutGroup, "Engine.UI.HorizontalLayoutGroup");
LF_TYPE_NAME(Engine::UI::VerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup");
