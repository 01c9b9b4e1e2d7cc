// The engine's log: counting, mark-up conversion, console and file destinations.
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace Engine::Log {
namespace {

struct State {
  Sink sink;
  // Kept apart from `sink`, because an empty custom sink means silence, while no custom sink means
  // the default one.
  bool hasCustomSink = false;
  bool console = true;
  std::ofstream file;
  int errors = 0;
  int warnings = 0;
};

State& Get() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static State state;
  return state;
}

const char* LevelPrefix(Level level) {
  switch (level) {
    case Level::Warning: return "[warning] ";
    case Level::Error: return "[error] ";
    default: return "";
  }
}

const char* AnsiFor(std::string_view colour) {
  struct Named { std::string_view name; const char* code; };
  static constexpr Named kNamed[] = {
      {"red", "\033[31m"},     {"green", "\033[32m"}, {"yellow", "\033[33m"},
      {"blue", "\033[34m"},    {"magenta", "\033[35m"}, {"cyan", "\033[36m"},
      {"white", "\033[37m"},   {"black", "\033[30m"}, {"orange", "\033[33m"},
      {"grey", "\033[90m"},    {"gray", "\033[90m"},
  };
  for (const auto& n : kNamed) {
    if (n.name == colour) return n.code;
  }
  // Any value not in the table becomes white, a hex colour such as #FF0000 included.
  return "\033[37m";
}

// The tags the game's messages use; anything else between angle brackets is text.
bool IsMarkupTag(std::string_view name) {
  return name == "color" || name == "b" || name == "i" || name == "size";
}

// Copies text and drops or translates the known tags, in one pass. Stripping "<b>Hi</b> a<c" gives
// "Hi a<c": the last bracket is never closed, so it is text.
std::string Convert(std::string_view text, bool ansi) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += text[i++];
      continue;
    }
    std::string_view tag = text.substr(i + 1, close - i - 1);
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    const std::size_t eq = tag.find('=');
    const std::string_view name = tag.substr(0, eq);
    // An unknown tag, or a closing tag with a value, is text. Only its '<' is copied before the
    // scan goes on, so a real tag further in is still found: "<x<b>" strips to "<x".
    if (!IsMarkupTag(name) || (closing && eq != std::string_view::npos)) {
      out += text[i++];
      continue;
    }
    if (ansi) {
      if (closing) {
        // The reset ends every style at once, not just the one being closed: in "<b><i>x</i>y</b>"
        // the y prints plain.
        out += "\033[0m";
      } else if (name == "color" && eq != std::string_view::npos) {
        out += AnsiFor(tag.substr(eq + 1));
      } else if (name == "b") {
        out += "\033[1m";
      } else if (name == "i") {
        out += "\033[3m";
      }
    }
    i = close + 1;
  }
  return out;
}

void DefaultSink(Level level, std::string_view message) {
  auto& s = Get();
  if (!s.console) return;
  // Tested for each message, so escapes are left out when stderr is redirected to a file or pipe.
  const bool tty = isatty(fileno(stderr)) != 0;
  const std::string text = tty ? MarkupToAnsi(message) : StripMarkup(message);
  std::fprintf(stderr, "%s%s\n", LevelPrefix(level), text.c_str());
}

}  // namespace

void Write(Level level, std::string_view message) {
  auto& s = Get();
  // Counting comes first and does not depend on any destination, so messages count even when the
  // console is off or the sink is empty.
  if (level == Level::Error) ++s.errors;
  if (level == Level::Warning) ++s.warnings;
  if (s.hasCustomSink) {
    if (s.sink) s.sink(level, message);
  } else {
    DefaultSink(level, message);
  }
  if (s.file.is_open()) {
    s.file << LevelPrefix(level) << StripMarkup(message) << '\n';
    // Flushed line by line, so that the lines written so far are in the file if the program
    // crashes.
    s.file.flush();
  }
}

void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

Sink SetSink(Sink sink) {
  auto& s = Get();
  Sink previous = std::move(s.sink);
  s.sink = std::move(sink);
  // Set for an empty sink too; that is what makes it silence the output instead of bringing back
  // the default.
  s.hasCustomSink = true;
  return previous;
}

bool SetFile(const std::string& path) {
  auto& s = Get();
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  // Truncates, so opening the same path again starts an empty file. On failure the result is false
  // and the earlier file is already closed.
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void SetConsoleEnabled(bool enabled) { Get().console = enabled; }

int ErrorCount() { return Get().errors; }
int WarningCount() { return Get().warnings; }
void ResetCounters() {
  Get().errors = 0;
  Get().warnings = 0;
}

std::string StripMarkup(std::string_view text) { return Convert(text, false); }
std::string MarkupToAnsi(std::string_view text) { return Convert(text, true); }

}  // namespace Engine::Log
