// Sizes its own rect to the content of the layout group on the same object: to the group's
// minimum or preferred size, per axis. Without a group there is nothing to measure (labels and
// images have no measured size here) and the rect is left as it is.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::UI {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter final : public CloneComponent<ContentSizeFitter, Behaviour> {
 public:
  FitMode GetHorizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
  FitMode GetVerticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

  // One axis of the layout, after the group has measured its children.
  void SetLayout(int axis);
  void VisitFields(FieldVisitor& visitor) override;

 private:
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::FitMode> {
  static constexpr EnumValue Values[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
};

LF_TYPE_NAME(Engine::UI::ContentSizeFitter, "Engine.UI.ContentSizeFitter");
