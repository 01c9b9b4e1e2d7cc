// A slider between a minimum and a maximum (the hero's health bar is one). The value is kept
// within the range (a reversed range keeps the minimum) and, with whole numbers, rounded half
// to even; its event fires only when the value changes. A fill rect, when set, shows the value:
// a filled image gets it as its fill amount, any other rect stretches along the direction.
// Dragging a slider is not supported: the game's sliders only show values.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider final : public CloneComponent<Slider, Selectable> {
 public:
  float GetValue() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float value);
  // Changing the range or the rounding keeps the value in it, firing the event when it moves.
  float GetMinValue() const { return _minValue; }
  void SetMinValue(float value);
  float GetMaxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  bool GetWholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool value);
  SliderDirection GetDirection() const { return _direction; }
  void SetDirection(SliderDirection direction);
  RectTransform* GetFillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  Event<float>& OnValueChanged() { return _onValueChanged; }

  void OnEnable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fillRect;
  Event<float> _onValueChanged;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::SliderDirection> {
  static constexpr EnumValue Values[] = {
      {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
};

LF_TYPE_NAME(Engine::UI::Slider, "Engine.UI.Slider");
