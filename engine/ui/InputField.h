// A text input. A click focuses it; typed text (Type) goes in while it is focused, filtered by
// the content type and cut at the character limit (counted in characters, not bytes); ending
// the edit drops the focus and fires the end-edit event. Setting the text applies the same
// filter and limit. The value event fires when the text changes, once per call. The text
// component, when set, shows the text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Label;

// IntegerNumber takes digits, and a minus sign as the first character.
enum class ContentType { Standard = 0, IntegerNumber = 2 };

class InputField final : public CloneComponent<InputField, Selectable>, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text) { Assign(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }
  // 0: no limit. A new limit applies to text that comes in later.
  int GetCharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type) { _contentType = type; }
  Label* GetTextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Label* label);
  Event<std::string>& OnValueChanged() { return _onValueChanged; }
  Event<std::string>& OnEndEdit() { return _onEndEdit; }

  bool IsFocused() const { return _focused; }
  // Focuses the field when it is active, enabled and interactable.
  void ActivateInputField();
  // Ends the edit of a focused field: it loses the focus and fires the end-edit event.
  void DeactivateInputField();
  // Text typed at the end of a focused field; ignored when the field is not focused.
  void Type(std::string_view typed);

  void OnPointerClick(const PointerEventData& data) override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  void Assign(std::string_view text, bool notify);
  // Appends what the filter and the limit let through of `input` to `out`.
  void Filter(std::string_view input, std::string& out) const;
  void Changed(const std::string& before, bool notify);

  std::string _text;
  int _characterLimit = 0;
  ContentType _contentType = ContentType::Standard;
  Ref<Label> _textComponent;
  Event<std::string> _onValueChanged;
  Event<std::string> _onEndEdit;
  bool _focused = false;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::ContentType> {
  static constexpr EnumValue Values[] = {{"Standard", 0}, {"IntegerNumber", 2}};
};

LF_TYPE_NAME(Engine::UI::InputField, "Engine.UI.InputField");
