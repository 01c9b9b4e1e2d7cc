// The JSON-lines call log of the service stand-ins.
#include "engine/services/CallLog.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Engine::Services {

namespace {

// Room for the usual entry's line, so that rewriting a slot does not reallocate.
constexpr std::size_t kLineRoom = 128;

// Text that goes into a JSON string as it stands: printable ASCII without quote or backslash.
bool PlainText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

}  // namespace

CallLog::CallLog(std::string path) : _path(std::move(path)), _lines(kKeptEntries) {
  for (std::string& line : _lines) line.reserve(kLineRoom);
  if (_path.empty()) return;
  _file.open(_path, std::ios::out | std::ios::trunc);
  if (!_file) Log::Error(fmt::format("Cannot write the call log '{}'; calls are kept in memory only", _path));
}

std::string& CallLog::NextLine() {
  std::string& line = _lines[_next];
  _next = (_next + 1) % _lines.size();
  _kept = std::min(_kept + 1, _lines.size());
  ++_written;
  line.clear();
  return line;
}

void CallLog::Emit(const std::string& line) {
  if (!_file.is_open()) return;
  _file << line << '\n';
  _file.flush();
}

void CallLog::Write(const nlohmann::json& entry) {
  nlohmann::json stamped = entry;
  if (_clock && stamped.is_object() && !stamped.contains("t")) stamped["t"] = _clock();
  // Text from the game is not checked for UTF-8 on the way in; a bad byte must not cost the line.
  const std::string text = stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string& line = NextLine();
  line.assign(text);  // a copy into the slot's own room, which a move would throw away
  Emit(line);
}

void CallLog::WriteFields(std::initializer_list<Field> fields) {
  nlohmann::json time;
  if (_clock) time = _clock();
  const bool plain = std::all_of(fields.begin(), fields.end(), [](const Field& field) {
    return PlainText(field.first) && PlainText(field.second) && field.first != "t";
  });
  if (!plain || !(time.is_null() || time.is_number_integer())) {
    nlohmann::json entry = nlohmann::json::object();
    for (const auto& [key, value] : fields) entry[std::string(key)] = value;
    if (!time.is_null()) entry["t"] = time;
    Write(entry);
    return;
  }
  std::string& line = NextLine();
  auto out = std::back_inserter(line);
  line += '{';
  for (const auto& [key, value] : fields) {
    if (line.size() > 1) line += ',';
    fmt::format_to(out, "\"{}\":\"{}\"", key, value);
  }
  if (time.is_number_unsigned()) {
    fmt::format_to(out, "{}\"t\":{}", line.size() > 1 ? "," : "", time.get<std::uint64_t>());
  } else if (time.is_number_integer()) {
    fmt::format_to(out, "{}\"t\":{}", line.size() > 1 ? "," : "", time.get<std::int64_t>());
  }
  line += '}';
  Emit(line);
}

std::vector<nlohmann::json> CallLog::Entries() const {
  std::vector<nlohmann::json> entries;
  entries.reserve(_kept);
  const std::size_t first = (_next + _lines.size() - _kept) % _lines.size();
  for (std::size_t i = 0; i < _kept; ++i)
    entries.push_back(nlohmann::json::parse(_lines[(first + i) % _lines.size()]));
  return entries;
}

}  // namespace Engine::Services
