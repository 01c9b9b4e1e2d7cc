// ContentSizeFitter: the rect's size from its group's measured content.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::SetLayout(int axis) {
  // Axis 0 is horizontal and any other value picks the vertical fit; the same number is cast to an
  // Axis below, so pass only 0 or 1.
  const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
  if (mode == FitMode::Unconstrained) return;
  GameObject* object = GetGameObject();
  auto* rect = object->GetComponent<RectTransform>();
  const auto* group = object->GetComponent<LayoutGroup>();
  // An inactive or disabled group counts as none: the rect keeps its current size.
  if (rect == nullptr || group == nullptr || !group->IsActiveAndEnabled()) return;
  const LayoutSizes& sizes = group->GetLayoutSizes(axis);
  // With Min 40 and Preferred 120, MinSize sets 40 and PreferredSize 120.
  rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                  mode == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("horizontalFit", _horizontalFit, Optional);
  v.Field("verticalFit", _verticalFit, Optional);
}

}  // namespace Engine::UI
