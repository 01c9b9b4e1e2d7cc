// Row and column layout: measuring the children along an axis, then placing them.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Low bound first, so that a low bound above the high one wins (std::clamp forbids that case).
float ClampLowFirst(float value, float low, float high) {
  if (value < low) return low;
  return value > high ? high : value;
}

}  // namespace

// A child whose size is not controlled reports its current size delta as both minimum and
// preferred. A controlled one is asked through its own layout group; without an active and enabled
// group it keeps the defaults of LayoutSizes, whatever its size delta.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  LayoutSizes sizes;
  if (!ControlsSize(axis)) {
    sizes.Min = sizes.Preferred = child.GetSizeDelta()[axis];
  } else if (const auto* group = child.GetGameObject()->GetComponent<LayoutGroup>();
             group != nullptr && group->IsActiveAndEnabled()) {
    sizes = group->GetLayoutSizes(axis);
    sizes.Preferred = std::max(sizes.Min, sizes.Preferred);
  }
  // Children with a smaller weight are raised to 1; a larger weight of their own is kept.
  if (ForcesExpand(axis)) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
  // True when the axis runs across the group: the width of a column or the height of a row. There
  // the largest child decides; along the group the children add up.
  const bool alongOtherAxis = isVertical != (axis == 1);
  LayoutSizes total{padding, padding, 0.0f};
  int count = 0;
  ForEachChild([&](const RectTransform& child) {
    const LayoutSizes sizes = ChildSizes(child, axis);
    if (alongOtherAxis) {
      total.Min = std::max(sizes.Min + padding, total.Min);
      total.Preferred = std::max(sizes.Preferred + padding, total.Preferred);
      total.Flexible = std::max(sizes.Flexible, total.Flexible);
    } else {
      // Every child adds a gap after itself, and the one after the last child is taken off below.
      // Children of 50 and 70 with spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150.
      total.Min += sizes.Min + _spacing;
      total.Preferred += sizes.Preferred + _spacing;
      total.Flexible += sizes.Flexible;
    }
    ++count;
  });
  if (!alongOtherAxis && count > 0) {
    total.Min -= _spacing;
    total.Preferred -= _spacing;
  }
  total.Preferred = std::max(total.Min, total.Preferred);
  SetLayoutSizes(axis, total);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* own = GetRect();
  if (own == nullptr) return;
  const float size = own->GetRect().Size[axis];
  const bool control = ControlsSize(axis);
  const float alignment = GetAlignmentOnAxis(axis);
  const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
  const bool alongOtherAxis = isVertical != (axis == 1);

  if (alongOtherAxis) {
    const float inner = size - padding;
    ForEachChild([&](RectTransform& child) {
      const LayoutSizes sizes = ChildSizes(child, axis);
      // A flexible child takes the whole inner size, another stops at its preferred size, and the
      // minimum wins even when it does not fit. With size 200 and padding 20, a preferred 120
      // gives 120, or 180 when flexible.
      const float required = ClampLowFirst(inner, sizes.Min, sizes.Flexible > 0.0f ? size : sizes.Preferred);
      const float start = GetStartOffset(axis, size, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its size and is aligned inside its slot: a slot of 180, a child of 100
        // and an alignment of 0.5 shift it by 40.
        SetChildAlongAxis(child, axis, start + (required - child.GetSizeDelta()[axis]) * alignment);
      }
    });
    return;
  }

  // These totals were stored by CalcAlongAxis, which must have run for this axis and these
  // children first.
  const LayoutSizes& total = GetLayoutSizes(axis);
  float position = static_cast<float>(axis == 0 ? GetPadding().Left : GetPadding().Top);
  float perFlexible = 0.0f;
  const float surplus = size - total.Preferred;
  if (surplus > 0.0f) {
    // When no child takes the surplus, the block of children is aligned as a whole; otherwise the
    // surplus is split by weight. A surplus of 60 over weights 1 and 2 gives them 20 and 40.
    if (total.Flexible == 0.0f) {
      position = GetStartOffset(axis, size, total.Preferred - padding);
    } else {
      perFlexible = surplus / total.Flexible;
    }
  }
  float minToPreferred = 0.0f;
  // Equal totals would divide by zero. Otherwise this is how far children grow from minimum to
  // preferred: totals of 100 and 200 in a size of 150 give 0.5.
  if (total.Min != total.Preferred) {
    minToPreferred = std::clamp((size - total.Min) / (total.Preferred - total.Min), 0.0f, 1.0f);
  }
  ForEachChild([&](RectTransform& child) {
    const LayoutSizes sizes = ChildSizes(child, axis);
    const float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * minToPreferred + sizes.Flexible * perFlexible;
    if (control) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      SetChildAlongAxis(child, axis, position + (childSize - child.GetSizeDelta()[axis]) * alignment);
    }
    // Advances by the slot, not by the child's own size, so children that are not controlled still
    // keep to the computed places.
    position += childSize + _spacing;
  });
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  v.Field("spacing", _spacing, Optional);
  v.Field("childForceExpandWidth", _childForceExpandWidth, Optional);
  v.Field("childForceExpandHeight", _childForceExpandHeight, Optional);
  v.Field("childControlWidth", _childControlWidth, Optional);
  v.Field("childControlHeight", _childControlHeight, Optional);
}

}  // namespace Engine::UI
