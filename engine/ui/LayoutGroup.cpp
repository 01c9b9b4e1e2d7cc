// LayoutGroup: what every group shares, placing a child along an axis above all.
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Layout.h"

namespace Engine::UI {

namespace {
// Shared by all groups. It stays right only if an override of OnEnable or OnDisable calls the base
// version too.
int liveGroups = 0;
}

int LayoutGroup::LiveCount() { return liveGroups; }

void LayoutGroup::OnEnable() { ++liveGroups; }

void LayoutGroup::OnDisable() { --liveGroups; }

void LayoutGroup::Rebuild() {
  if (GameObject* object = GetGameObject()) Layout::Rebuild(*object);
}

RectTransform* LayoutGroup::GetRect() const {
  const GameObject* object = GetGameObject();
  return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

int LayoutGroup::CountChildren() const {
  int count = 0;
  ForEachChild([&](RectTransform&) { ++count; });
  return count;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int anchor = static_cast<int>(_childAlignment);
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// With 200 available, content 100, left padding 10 and right 20, the surplus is 70, so centred
// content starts at 10 + 35 = 45. Content that is too large makes the surplus negative, and
// centred content then starts before the padding edge.
float LayoutGroup::GetStartOffset(int axis, float available, float requiredWithoutPadding) const {
  const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  const float surplus = available - (requiredWithoutPadding + padding);
  return static_cast<float>(axis == 0 ? _padding.Left : _padding.Top) + surplus * GetAlignmentOnAxis(axis);
}

// Changes size and position on one axis only, leaving the other axis to its own pass. On y,
// position 10, size 30 and pivot 0.5 give -10 - 15 = -25, which puts the top edge 10 below the
// parent's top.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  RectValues values = child.GetStoredValues();
  // With both anchors at one point, SizeDelta is the size itself, whatever the parent's size.
  values.AnchorMin = values.AnchorMax = glm::vec2(0.0f, 1.0f);
  values.SizeDelta[axis] = size;
  // Positions run right along x and down along y from the top-left corner; y is up.
  values.AnchoredPosition[axis] =
      axis == 0 ? position + size * values.Pivot[axis] : -position - size * (1.0f - values.Pivot[axis]);
  child.SetDrivenValues(values);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child.GetSizeDelta()[axis]);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("padding", _padding, Optional);
  v.Field("childAlignment", _childAlignment, Optional);
}

}  // namespace Engine::UI
