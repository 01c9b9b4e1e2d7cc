// Label: formatted text into the label's own buffer.
#include "engine/ui/Label.h"

#include <iterator>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::UI {

// `format` and `args` must not refer to this label's own `_text`, which is cleared before they are
// read.
void Label::SetFormattedText(std::string_view format, fmt::format_args args) {
  try {
    _text.clear();
    fmt::vformat_to(std::back_inserter(_text), format, args);
  } catch (const fmt::format_error& error) {
    const GameObject* object = GetGameObject();
    Log::Error(fmt::format("Label '{}': bad text format \"{}\": {}", object != nullptr ? object->GetName() : GetName(),
                           format, error.what()));
    // A throw may leave output already written before the bad field, so the raw format replaces it
    // whole: "{0} / {1}" given one argument shows its braces.
    _text.assign(format);
  }
}

void Label::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v.Field("text", _text, Optional);
  v.Field("fontSize", _fontSize, Optional);
  v.Field("alignment", _alignment, Optional);
}

}  // namespace Engine::UI
