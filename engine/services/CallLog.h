// What the stand-ins for outside services (advertising SDK, haptics) were asked to do, one JSON
// object per line, so that tests, the bot and a curious player can read the game's requests.
// The file describes one run: it is emptied when the log opens, then each entry is flushed as it
// is written. Entries are also kept in memory.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Services {

class CallLog {
 public:
  // The time stamped on each entry as "t": whatever the app counts (the frame number, or game
  // seconds), never the wall clock, so that two runs with one seed log the same lines.
  using Clock = std::function<nlohmann::json()>;

  // An empty path keeps the entries in memory only. A file that cannot be opened is reported in
  // the log and the entries stay in memory.
  explicit CallLog(std::string path);

  void SetClock(Clock clock) { _clock = std::move(clock); }
  // Adds "t" from the clock unless the entry has one.
  void Write(const nlohmann::json& entry);

  const std::vector<nlohmann::json>& Entries() const { return _entries; }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
  std::ofstream _file;
  Clock _clock;
  std::vector<nlohmann::json> _entries;
};

}  // namespace Engine::Services
