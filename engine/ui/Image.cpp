// Image: fields and the clamped fill amount.
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

// Values outside the range are pulled to the nearer end: 1.5 becomes 1.
void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v.Field("sprite", _sprite, Optional);
  v.Field("type", _type, Optional);
  v.Field("fillMethod", _fillMethod, Optional);
  v.Field("fillAmount", _fillAmount, Optional);
  v.Field("fillOrigin", _fillOrigin, Optional);
  v.Field("fillClockwise", _fillClockwise, Optional);
  v.Field("preserveAspect", _preserveAspect, Optional);
  // The visitor works on the field directly and so bypasses SetFillAmount; the clamp is repeated
  // here to keep the range for visited values too.
  _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
}

}  // namespace Engine::UI
