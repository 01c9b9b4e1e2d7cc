// A process killed in the middle of a save leaves the last committed state: a child process
// saves in a loop, every key carrying the same generation number, and is killed at varying times.
#include "engine/prefs/PrefsStore.h"

#include "tests/engine/prefs/PrefsTestSupport.h"

#include <fmt/format.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using Engine::Prefs::PrefsStore;
using PrefsTest::PrefsFileTest;

namespace {

// Forks a child that commits one generation after another, kills it with SIGKILL and reads the
// file in the parent. Keys with differing generations would mean that part of a save had become
// visible. A byte through a pipe tells the parent that the first commit is done, so each round has
// something to find.
constexpr int kKeys = 64;

// Leaves through _exit, so the forked copy runs none of the test process's exit handlers.
[[noreturn]] void SaveForever(const std::string& path, int readyFd) {
  Engine::Log::SetSink({});
  auto store = PrefsStore::Open(path);
  if (!store->IsPersistent()) _exit(3);
  // Continues from the stored generation, which lets the parent expect a higher one each round.
  for (int generation = store->GetInt("k0") + 1;; ++generation) {
    for (int k = 0; k < kKeys; ++k) store->SetInt(fmt::format("k{}", k), generation);
    store->SetString("tag", fmt::format("generation {}", generation));
    store->Save();
    if (readyFd >= 0) {
      const char ready = 1;
      if (write(readyFd, &ready, 1) != 1) _exit(4);
      close(readyFd);
      readyFd = -1;
    }
  }
}

using PrefsDurability = PrefsFileTest;

TEST_F(PrefsDurability, KilledWhileSavingLeavesTheLastCommitReadable) {
  int lastGeneration = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveForever(_path, ready[1]);
    }
    // With the parent's write end closed, read returns 0 if the child dies early, rather than
    // waiting forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child never committed";
    close(ready[0]);
    // Waits 3, 10, 17, 24, 31 and 38 ms over the six rounds, to hit different moments of a save.
    usleep(static_cast<useconds_t>(3000 + round * 7000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << WEXITSTATUS(status);

    auto store = PrefsStore::Open(_path);
    const int generation = store->GetInt("k0");
    EXPECT_GT(generation, lastGeneration);
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->GetInt(fmt::format("k{}", k)), generation) << k;
    EXPECT_EQ(store->GetString("tag"), fmt::format("generation {}", generation));
    lastGeneration = generation;
  }
  EXPECT_FALSE(std::filesystem::exists(_path + ".damaged-1"));
  EXPECT_TRUE(Messages(Engine::Log::Level::Error).empty());
}

}  // namespace
