// The preferences store opening a damaged file: the input is the file's bytes. Opening must not
// crash or throw, and whatever the file held, a store that has a file behind it must save a value
// and read it back after reopening (a damaged file is moved aside, never written through).
//
// LF_FUZZ_MAKE_SEED=PATH writes a healthy store file there and exits, for the seed corpus.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::Prefs::PrefsStore;

fs::path* g_dir = nullptr;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void WriteSeed(const std::string& path) {
  fs::remove(path);
  auto store = PrefsStore::Open(path);
  store->SetInt("Level", 3);
  store->SetFloat("MusicVolume", 0.5F);
  store->SetString("Name", "lantern");
  store->SetString("Upgrades", "AQEAAAACAAAA");  // a stored int array, {1, 2}
  store->Save();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  if (const char* seed = std::getenv("LF_FUZZ_MAKE_SEED")) {
    WriteSeed(seed);
    std::exit(0);
  }
  std::string pattern = (fs::temp_directory_path() / "lf-fuzz-prefs-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr);
  g_dir = new fs::path(pattern);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(*g_dir, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(*g_dir);
  fs::create_directories(*g_dir);
  const std::string path = (*g_dir / "prefs.sqlite").string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool persistent = false;
  {
    auto store = PrefsStore::Open(path);
    persistent = store->IsPersistent();
    store->SetInt("fuzz.saved", 41);
    store->Save();
  }
  if (persistent) {
    auto again = PrefsStore::Open(path);
    Require(again->IsPersistent() && again->GetInt("fuzz.saved") == 41);
  }
  return 0;
}
