// The two passes of the layout over a tree.
#include "engine/ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI::Layout {

namespace {

LayoutGroup* LiveGroup(const GameObject& object) {
  auto* group = object.GetComponent<LayoutGroup>();
  return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

// Visits children first, so an outer group's CalculateLayout can use the sizes its inner groups
// have just found. An inactive object drops its whole subtree.
void Measure(GameObject& object, int axis) {
  if (!object.IsActiveSelf()) return;
  for (Transform* child : object.GetTransform().GetChildren()) Measure(child->GetGameObject(), axis);
  if (LayoutGroup* group = LiveGroup(object)) group->CalculateLayout(axis);
}

void Place(GameObject& object, int axis) {
  if (!object.IsActiveSelf()) return;
  // The fitter comes before the group on the same object, so the group places its children in the
  // new size.
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->IsActiveAndEnabled()) {
    fitter->SetLayout(axis);
  }
  if (LayoutGroup* group = LiveGroup(object)) group->SetLayout(axis);
  for (Transform* child : object.GetTransform().GetChildren()) Place(child->GetGameObject(), axis);
}

}  // namespace

void Rebuild(GameObject& root) {
  // The count covers all trees, not just this one. While it is zero, size fitters do not run
  // either.
  if (LayoutGroup::LiveCount() == 0 || !root.IsActiveInHierarchy()) return;
  for (int axis = 0; axis < 2; ++axis) {
    Measure(root, axis);
    Place(root, axis);
  }
}

}  // namespace Engine::UI::Layout
