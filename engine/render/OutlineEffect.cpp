// Outline effects and the list of the enabled ones, which the renderer walks each frame.
#include "engine/render/OutlineEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Engine::Render {

namespace {
std::vector<OutlineEffect*>& EnabledList() {
  static std::vector<OutlineEffect*> effects;
  return effects;
}
}  // namespace

OutlineEffect::OutlineEffect(const OutlineEffect& other)
    : CloneComponent(other),
      FrontDilateShift(other.FrontDilateShift),
      BlurShift(other.BlurShift),
      OutlineColor(other.OutlineColor) {}

// An effect freed without its OnDisable (a runtime torn down) must not stay listed.
OutlineEffect::~OutlineEffect() { Unlist(); }

float OutlineEffect::Width() const { return MaxWidth * std::clamp(FrontDilateShift, 0.0f, 1.0f); }

void OutlineEffect::OnEnable() {
  if (_listed) return;
  EnabledList().push_back(this);
  _listed = true;
}

void OutlineEffect::OnDisable() { Unlist(); }

void OutlineEffect::Unlist() {
  if (!_listed) return;
  auto& list = EnabledList();
  list.erase(std::find(list.begin(), list.end(), this));
  _listed = false;
}

const std::vector<OutlineEffect*>& OutlineEffect::Enabled() { return EnabledList(); }

void OutlineEffect::VisitFields(FieldVisitor& visitor) {
  Behaviour::VisitFields(visitor);
  visitor.Field("OutlineColor", OutlineColor, Optional);
  visitor.Field("FrontDilateShift", FrontDilateShift, Optional);
  visitor.Field("BlurShift", BlurShift, Optional);
}

}  // namespace Engine::Render
