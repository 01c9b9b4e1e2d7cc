// InputField: focus, filtered typing and the text events.
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cstddef>

#include "engine/ui/Label.h"

namespace Engine::UI {

namespace {

// The length in bytes of the UTF-8 character that starts with `lead` (1 for stray bytes).
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  // A character cut off at the end may carry the index past the size; the loop then stops, having
  // counted it as one.
  for (std::size_t i = 0; i < text.size(); i += CharacterLength(static_cast<unsigned char>(text[i]))) ++count;
  return count;
}

}  // namespace

void InputField::Filter(std::string_view input, std::string& out) const {
  // Counting starts from what `out` already holds, so the limit covers the whole text and not just
  // the new input.
  std::size_t count = CountCharacters(out);
  for (std::size_t i = 0; i < input.size();) {
    // Keeps a truncated last character inside the input: a three-byte lead with one byte left
    // gives length 1.
    const std::size_t length = std::min(CharacterLength(static_cast<unsigned char>(input[i])), input.size() - i);
    const std::string_view character = input.substr(i, length);
    i += length;
    if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) return;
    // The explicit length is needed, since a view made from the literal alone would be empty.
    if (character == std::string_view("\0", 1)) continue;
    if (_contentType == ContentType::IntegerNumber) {
      const char c = character[0];
      const bool digit = length == 1 && c >= '0' && c <= '9';
      // Judged by the output so far: a minus typed after "12" is dropped, and assigning "1-2"
      // gives "12".
      const bool leadingMinus = length == 1 && c == '-' && out.empty();
      if (!digit && !leadingMinus) continue;
    }
    out.append(character);
    ++count;
  }
}

void InputField::Assign(std::string_view text, bool notify) {
  const std::string before = _text;
  _text.clear();
  Filter(text, _text);
  Changed(before, notify);
}

void InputField::Type(std::string_view typed) {
  if (!_focused) return;
  const std::string before = _text;
  Filter(typed, _text);
  Changed(before, true);
}

void InputField::Changed(const std::string& before, bool notify) {
  // Input that was filtered out entirely ends here, with no event. Otherwise the label is updated
  // first, so listeners find it already showing the new text.
  if (_text == before) return;
  if (Label* label = _textComponent.Get()) label->SetText(_text);
  if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetTextComponent(Label* label) {
  _textComponent = label;
  // The label is filled at once, because Changed writes to it only at the next change.
  if (label != nullptr) label->SetText(_text);
}

void InputField::ActivateInputField() {
  if (CanAct()) _focused = true;
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Focus is dropped before the event, so a listener that calls this method again returns at the
  // check above instead of firing it twice.
  _focused = false;
  _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) { ActivateInputField(); }

void InputField::OnDisable() {
  // Disabling a focused field ends its edit, so the end-edit event fires before the base class
  // does its own part.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  v.Field("text", _text, Optional);
  v.Field("characterLimit", _characterLimit, Optional);
  v.Field("contentType", _contentType, Optional);
  v.Field("textComponent", _textComponent, Optional);
  _onValueChanged.Visit(v, "onValueChanged");
  _onEndEdit.Visit(v, "onEndEdit");
}

}  // namespace Engine::UI
