// A text label. The text keeps its rich-text mark-up (<color=...>, <b>, <size=...>) exactly as
// given; the renderer interprets it. SetText with arguments formats like the game's "{0}"
// texts, through fmt, reusing the label's buffer so that a label refreshed every frame does
// not allocate.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class TextAlignment { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label final : public CloneComponent<Label, Graphic> {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text) { _text.assign(text); }
  // "{0} / {1}" with the arguments. A bad format is logged and shown as it is.
  template <class First, class... Rest>
  void SetText(std::string_view format, const First& first, const Rest&... rest) {
    SetFormattedText(format, fmt::make_format_args(first, rest...));
  }
  float GetFontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignment GetAlignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

  void VisitFields(FieldVisitor& visitor) override;

 private:
  void SetFormattedText(std::string_view format, fmt::format_args args);

  std::string _text;
  float _fontSize = 36.0f;
  TextAlignment _alignment = TextAlignment::TopLeft;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::TextAlignment> {
  static constexpr EnumValue Values[] = {{"TopLeft", 0}, {"Top", 1},        {"TopRight", 2},
                                         {"Left", 3},    {"Center", 4},     {"Right", 5},
                                         {"BottomLeft", 6}, {"Bottom", 7}, {"BottomRight", 8}};
};

LF_TYPE_NAME(Engine::UI::Label, "Engine.UI.Label");
