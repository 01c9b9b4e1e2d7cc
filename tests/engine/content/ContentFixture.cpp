// The content test fixture: registration of the test types and a temporary content root.
#include "tests/engine/content/ContentFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

namespace ContentTests {

void ContentTest::SetUp() {
  static int counter = 0;
  Engine::Log::SetConsoleEnabled(false);
  Engine::Content::Registry::RegisterComponent<Marker>();
  Engine::Content::Registry::RegisterComponent<Mover>();
  Engine::Content::Registry::RegisterAsset<TuningConfig>();
  Engine::Content::Registry::RegisterAsset<LabelConfig>();
  // Process id and counter together keep roots apart, both between tests and between test
  // processes running in parallel.
  Root = std::filesystem::temp_directory_path() /
         ("lf-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  // A process id can be reused, so an older run may have left this folder behind.
  std::filesystem::remove_all(Root);
  std::filesystem::create_directories(Root);
  // Static, so it would otherwise carry over from the previous test.
  Marker::AwakeCount = 0;
}

void ContentTest::TearDown() {
  Engine::Templates::Clear();
  Engine::SceneManager::ClearRegisteredScenes();
  std::filesystem::remove_all(Root);
}

void ContentTest::Write(const std::string& relative, const std::string& text) const {
  const auto path = Root / relative;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // Loader reads it.
  std::ofstream(path) << text;
}

}  // namespace ContentTests
