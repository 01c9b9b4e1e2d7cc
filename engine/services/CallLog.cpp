// The JSON-lines call log of the service stand-ins.
#include "engine/services/CallLog.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine::Services {

CallLog::CallLog(std::string path) : _path(std::move(path)) {
  if (_path.empty()) return;
  _file.open(_path, std::ios::out | std::ios::trunc);
  if (!_file) Log::Error(fmt::format("Cannot write the call log '{}'; calls are kept in memory only", _path));
}

void CallLog::Write(const nlohmann::json& entry) {
  nlohmann::json& stored = _entries.emplace_back(entry);
  if (_clock && stored.is_object() && !stored.contains("t")) stored["t"] = _clock();
  if (!_file.is_open()) return;
  // Text from the game is not checked for UTF-8 on the way in; a bad byte must not cost the line.
  _file << stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  _file.flush();
}

}  // namespace Engine::Services
