// Slider: the clamped value, change-only events and the fill.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Keeps a number within a range and draws it through a fill rect. Setters for the value end in
// Set, which clamps, stores, redraws and then fires the event, in that order. Changes to the range
// or rounding run the current value through Set again. UpdateVisuals turns the normalised value
// into either an image's fill amount or the anchors of the rect.
bool Approximately(float a, float b) {
  // The tolerance grows with the operands, about 0.0001 around 100. The tiny floor lets two zeros
  // count as equal, which the strict comparison would otherwise deny.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f);
}

}  // namespace

float Slider::ClampValue(float value) const {
  // Minimum first, so that a reversed range (minimum above maximum) keeps the minimum.
  if (value < _minValue) {
    value = _minValue;
  } else if (value > _maxValue) {
    value = _maxValue;
  }
  // nearbyint rounds half to even in the default rounding mode.
  return _wholeNumbers ? std::nearbyint(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  // The comparison uses the clamped value: asking for 15 when a 0 to 10 slider already stands at
  // 10 fires nothing.
  if (clamped == _value) return;
  _value = clamped;
  UpdateVisuals();
  // Fired last, so listeners find the new value stored and the fill already redrawn.
  if (notify) _onValueChanged.Invoke(_value);
}

float Slider::GetNormalizedValue() const {
  // An empty range would divide by zero below.
  if (Approximately(_minValue, _maxValue)) return 0.0f;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  const float t = std::clamp(value, 0.0f, 1.0f);
  // In a range of 10 to 20, 0.25 gives 12.5, which whole numbers then round to 12.
  SetValue(_minValue + (_maxValue - _minValue) * t);
}

void Slider::SetMinValue(float value) {
  if (value == _minValue) return;
  _minValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (value == _maxValue) return;
  _maxValue = value;
  Set(_value, true);
  // Set returns early when the value stays the same, yet its share of the range has moved: 5 of 10
  // shows 0.5, 5 of 20 shows 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (value == _wholeNumbers) return;
  _wholeNumbers = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  RectTransform* fill = _fillRect.Get();
  if (fill == nullptr) return;
  const float shown = GetNormalizedValue();
  // The anchors start out spanning the whole parent. A filled image keeps that span, while any
  // other rect has one edge pulled in: 0.3 from right to left gives 0.7 to 1 on x.
  glm::vec2 anchorMin{0.0f};
  glm::vec2 anchorMax{1.0f};
  auto* image = fill->GetGameObject() != nullptr ? fill->GetGameObject()->GetComponent<Image>() : nullptr;
  if (image != nullptr && image->GetType() == ImageType::Filled) {
    image->SetFillAmount(shown);
  } else {
    const bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (reversed) {
      anchorMin[axis] = 1.0f - shown;
    } else {
      anchorMax[axis] = shown;
    }
  }
  fill->SetAnchorMin(anchorMin);
  fill->SetAnchorMax(anchorMax);
}

void Slider::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  v.Field("minValue", _minValue, Optional);
  v.Field("maxValue", _maxValue, Optional);
  v.Field("wholeNumbers", _wholeNumbers, Optional);
  v.Field("value", _value, Optional);
  v.Field("direction", _direction, Optional);
  v.Field("fillRect", _fillRect, Optional);
  _onValueChanged.Visit(v, "onValueChanged");
  // Must follow the visits above, since it needs the range and the rounding as loaded. It assigns
  // directly, so loading fires no event.
  _value = ClampValue(_value);
}

}  // namespace Engine::UI
