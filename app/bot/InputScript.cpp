// Reading and playing pointer scripts.
#include "app/bot/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <glm/common.hpp>

#include "app/bot/GameWorld.h"
#include "engine/core/Log.h"

namespace Lanternfold::Bot {

namespace {

// Turns script text into a list of steps and plays it back as pointer samples, one per call. Parse
// cuts the text into lines and words and refuses the whole script at the first line that is not a
// step. Sample walks the list with an index and a progress count within the current step, which
// Next moves on and resets together. Down keeps the last point pressed, so a lift is reported
// where the finger was.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must be used up, so "12px" fails; from_chars also reads "inf" and "nan", which
// the finite check turns away.
bool Number(std::string_view word, float& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc{} && end == word.data() + word.size() && std::isfinite(out);
}

bool Count(std::string_view word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc{} && end == word.data() + word.size() && out >= 0;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  int lineNumber = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    // The last line may lack a newline: find then gives npos, min cuts that to the text's size,
    // and `at` moves past the size, which ends the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    Step step;
    step.Line = lineNumber;
    const std::string_view verb = words[0];
    bool ok = false;
    if (verb == "wait" && words.size() == 2) {
      step.Kind = StepKind::Wait;
      ok = Count(words[1], step.Frames);
    } else if (verb == "tap" && words.size() == 3) {
      step.Kind = StepKind::TapPoint;
      ok = Number(words[1], step.From.x) && Number(words[2], step.From.y);
    } else if (verb == "tap" && words.size() == 2) {
      step.Kind = StepKind::TapButton;
      // Copied, because the words are views into the text and the script may outlive it.
      step.Button = std::string(words[1]);
      ok = true;
    } else if (verb == "drag" && words.size() == 6) {
      step.Kind = StepKind::Drag;
      ok = Number(words[1], step.From.x) && Number(words[2], step.From.y) && Number(words[3], step.To.x) &&
           Number(words[4], step.To.y) && Count(words[5], step.Frames);
    }
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + ": expected 'wait N', 'tap X Y', 'tap NAME' or " +
              "'drag X1 Y1 X2 Y2 N', got '" + std::string(line) + "'";
      return std::nullopt;
    }
    script._steps.push_back(std::move(step));
  }
  return script;
}

Engine::Input::PointerSample InputScript::Down(glm::vec2 at) {
  _last = at;
  return {true, at};
}

void InputScript::Next() {
  ++_index;
  _progress = 0;
}

bool InputScript::FindButton(const std::string& name, glm::vec2& at) {
  Engine::Ecs::World* world = FindGameWorld();
  // No world yet counts as not found, so the step goes on waiting while a scene is built.
  if (world == nullptr) return false;
  _view.SetWorld(*world);
  TapTarget target;
  if (!_view.FindNamedButton(name, target)) return false;
  at = target.Point;
  return true;
}

Engine::Input::PointerSample InputScript::Sample(int frame) {
  (void)frame;
  while (_index < _steps.size()) {
    const Step& step = _steps[_index];
    switch (step.Kind) {
      case StepKind::Wait:
        if (_progress < step.Frames) {
          ++_progress;
          return Up();
        }
        // A finished wait uses no frame of its own: the loop goes straight on to the next step, so
        // "wait 0" costs nothing.
        Next();
        continue;
      case StepKind::TapPoint:
        if (_progress++ == 0) return Down(step.From);
        Next();
        return Up();
      case StepKind::TapButton: {
        if (_pressed) {
          _pressed = false;
          Next();
          return Up();
        }
        glm::vec2 at{0.0f};
        if (FindButton(step.Button, at)) {
          _pressed = true;
          ++_tappedButtons;
          Engine::Log::Info("Input script: taps " + step.Button);
          return Down(at);
        }
        // Here _progress counts the frames without the button; after the last one allowed the
        // script moves on, so a missing button does not stall the rest.
        if (++_progress >= MaxButtonWaitFrames) {
          ++_missedButtons;
          Engine::Log::Error("Input script line " + std::to_string(step.Line) + ": no button '" + step.Button +
                             "' to tap after " + std::to_string(MaxButtonWaitFrames) + " frames");
          Next();
        }
        return Up();
      }
      case StepKind::Drag:
        if (_progress <= step.Frames) {
          // With 4 frames, t is 0, 0.25, 0.5, 0.75 and 1, so the finger is down for five samples
          // before the lift. Zero frames would divide by zero, so t is 1 at once.
          const float t = step.Frames == 0 ? 1.0f : static_cast<float>(_progress) / static_cast<float>(step.Frames);
          ++_progress;
          return Down(glm::mix(step.From, step.To, t));
        }
        Next();
        return Up();
    }
  }
  return Up();
}

}  // namespace Lanternfold::Bot
