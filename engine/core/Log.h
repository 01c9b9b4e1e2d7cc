// The engine's log. Messages keep the game's own text; colour mark-up such as
// <color=red>...</color> becomes terminal colour on a terminal and is stripped elsewhere.
// Error lines are counted so that a run's summary can report them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

// A sink receives every message with its mark-up intact; the default sink writes to stderr.
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view message);

// Replaces the sinks with one (empty: none besides counting). Returns the previous one.
Sink SetSink(Sink sink);
// Adds a second destination (a log file), written without mark-up. Empty path closes it.
bool SetFile(const std::string& path);
// Whether the default stderr sink prints anything (tests silence it).
void SetConsoleEnabled(bool enabled);

int ErrorCount();
int WarningCount();
void ResetCounters();

// <color=NAME|#RRGGBB>..</color>, <b>, <i>, <size=N> removed; text kept.
std::string StripMarkup(std::string_view text);
// The same tags turned into ANSI escapes (colours approximated to the eight basic ones).
std::string MarkupToAnsi(std::string_view text);

}  // namespace Engine::Log
