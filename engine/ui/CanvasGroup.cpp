// Canvas groups and how they combine up the tree.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Engine::UI {

namespace {

// Calls fn for every enabled group from the object up, stopping after one that ignores its
// parents or when fn returns false.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
    const auto* group = t->GetGameObject().GetComponent<CanvasGroup>();
    if (group == nullptr || !group->IsEnabled()) continue;
    if (!fn(*group) || group->GetIgnoreParentGroups()) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.GetAlpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.IsInteractable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.GetBlocksRaycasts(); });
  return allowed;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("alpha", _alpha, Optional);
  v.Field("interactable", _interactable, Optional);
  v.Field("blocksRaycasts", _blocksRaycasts, Optional);
  v.Field("ignoreParentGroups", _ignoreParentGroups, Optional);
  _alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

}  // namespace Engine::UI
