// What the stand-ins for outside services (advertising SDK, haptics) were asked to do, one JSON
// object per line, so that tests, the bot and a curious player can read the game's requests.
// The file describes one run: it is emptied when the log opens, then each entry is flushed as it
// is written. The most recent entries are also kept in memory, as their lines, in a ring whose
// room is taken when the log opens: a long session stays at one size, and the calls that come
// every frame (haptic pulses) cost no allocation.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Services {

class CallLog {
 public:
  // The time stamped on each entry as "t": whatever the app counts (the frame number, or game
  // seconds), never the wall clock, so that two runs with one seed log the same lines.
  using Clock = std::function<nlohmann::json()>;
  using Field = std::pair<std::string_view, std::string_view>;

  // Entries kept in memory; older ones are still in the file.
  static constexpr std::size_t kKeptEntries = 2048;

  // An empty path keeps the entries in memory only. A file that cannot be opened is reported in
  // the log and the entries stay in memory.
  explicit CallLog(std::string path);

  void SetClock(Clock clock) { _clock = std::move(clock); }
  // Adds "t" from the clock unless the entry has one.
  void Write(const nlohmann::json& entry);
  // The same for an object of plain text fields ({"api":"haptic","preset":...}), written without
  // building a JSON value, so that it allocates nothing once the ring has gone round.
  void WriteFields(std::initializer_list<Field> fields);

  // The kept entries, oldest first (at most kKeptEntries).
  std::vector<nlohmann::json> Entries() const;
  std::size_t KeptCount() const { return _kept; }
  // Every entry written since the log opened, kept or not.
  std::size_t WrittenCount() const { return _written; }
  const std::string& Path() const { return _path; }

 private:
  // The next ring slot, emptied, for the line to be written into.
  std::string& NextLine();
  void Emit(const std::string& line);

  std::string _path;
  std::ofstream _file;
  Clock _clock;
  std::vector<std::string> _lines;  // the ring, kKeptEntries slots with their room reserved
  std::size_t _next = 0;            // the slot the next entry goes to
  std::size_t _kept = 0;
  std::size_t _written = 0;
};

}  // namespace Engine::Services
