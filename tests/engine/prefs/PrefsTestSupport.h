// Shared by the preferences tests: a scratch folder per test, a log that records what was said,
// and direct SQL on a preferences file, to prepare one or look inside it behind the store's back.
#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace PrefsTest {

inline const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value NOT NULL)";

// Runs SQL on the file without the store; rows come back as "col|col|...".
inline std::vector<std::string> Sql(const std::string& path, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int count, char** values, char**) {
        std::string row;
        for (int i = 0; i < count; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
      },
      &rows, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in: " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A scratch folder with a preferences path in it, and the log captured for the test's length.
class PrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "lf-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    _path = (_dir / "prefs.db").string();
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::ResetCounters();
    _previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
      _messages.push_back({level, std::string(text)});
    });
  }
  void TearDown() override {
    Engine::Log::SetSink(_previousSink);
    Engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  std::vector<std::string> Messages(Engine::Log::Level level) const {
    std::vector<std::string> out;
    for (const auto& [l, text] : _messages)
      if (l == level) out.push_back(text);
    return out;
  }

  std::filesystem::path _dir;
  std::string _path;
  std::vector<std::pair<Engine::Log::Level, std::string>> _messages;
  Engine::Log::Sink _previousSink;
};

}  // namespace PrefsTest
