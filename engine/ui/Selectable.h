// The base of the widgets the player works: interactability (its own flag and the canvas groups
// above it), and a colour transition that tints the target graphic for the normal, pressed and
// disabled states. A selectable that is inactive, disabled or not interactable does nothing.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class Graphic;

enum class Transition { None = 0, ColorTint = 1 };

struct ColorBlock {
  glm::vec4 NormalColor{1.0f};
  glm::vec4 PressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  glm::vec4 DisabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  float ColorMultiplier = 1.0f;

  void VisitFields(FieldVisitor& v) {
    v.Field("normalColor", NormalColor, Optional);
    v.Field("pressedColor", PressedColor, Optional);
    v.Field("disabledColor", DisabledColor, Optional);
    v.Field("colorMultiplier", ColorMultiplier, Optional);
  }
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool GetInteractable() const { return _interactable; }  // its own flag
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition);
  const ColorBlock& GetColors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  // The graphic that is tinted: the one set, else the object's own graphic.
  Graphic* GetTargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // The pointer went down on it and has not come up yet.
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows the canvas groups above, whose flags change without telling anyone.
  void Update() override;

  void VisitFields(FieldVisitor& visitor) override;

 protected:
  // Whether a press, click or script action may act now: active, enabled and interactable.
  bool CanAct() const { return IsActiveAndEnabled() && IsInteractable(); }

 private:
  void RefreshTint();

  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  Ref<Graphic> _targetGraphic;
  bool _pressed = false;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::Transition> {
  static constexpr EnumValue Values[] = {{"None", 0}, {"ColorTint", 1}};
};
