// The animation test fixture.
#include "tests/engine/anim/AnimTestSupport.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Templates.h"

namespace AnimTests {

// Gives each animation test a fresh Runtime and a temporary content root of its own, named from
// the process id and a counter that lives on between tests. Controllers go to disk as JSON under
// Root, Load reads them, Spawn hands them to animators in the active scene, and Frames steps
// those. Files must therefore be written before the first Load or Spawn.
void AnimTest::SetUp() {
  static int counter = 0;
  Engine::Log::SetConsoleEnabled(false);
  Engine::Log::ResetCounters();
  Engine::Anim::RegisterAnimTypes();
  Root = std::filesystem::temp_directory_path() /
         ("lf-anim-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(Root);
  std::filesystem::create_directories(Root);
  runtime = std::make_unique<Engine::Runtime>();
  Engine::Anim::InstallAnimators(*runtime);
}

void AnimTest::TearDown() {
  // The runtime goes before the loader, because spawned animators were given pointers to
  // controllers obtained from that loader.
  runtime.reset();
  loader.reset();
  Engine::Templates::Clear();
  Engine::SceneManager::ClearRegisteredScenes();
  std::filesystem::remove_all(Root);
}

void AnimTest::WriteController(const std::string& name, const std::string& fieldsJson) {
  const auto path = Root / "anim" / (name + ".json");
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // loader reads it.
  std::ofstream(path) << R"({"kind": "asset", "type": "Engine.AnimatorController", "fields": )" << fieldsJson << "}";
}

Engine::Content::Loader& AnimTest::Load() {
  loader = std::make_unique<Engine::Content::Loader>(Root);
  loader->LoadAll();
  return *loader;
}

Engine::Anim::AnimatorController& AnimTest::Controller(const std::string& name) {
  // Loads only once: a controller written after this needs an explicit Load to be seen.
  if (loader == nullptr) Load();
  return loader->GetAsset<Engine::Anim::AnimatorController>("anim/" + name);
}

Engine::Anim::Animator& AnimTest::Spawn(const std::string& controller, EventProbe** probe) {
  Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot("Animated");
  auto& animator = object.AddComponent<Engine::Anim::Animator>();
  animator.SetController(&Controller(controller));
  auto& added = object.AddComponent<EventProbe>();
  if (probe != nullptr) *probe = &added;
  return animator;
}

void AnimTest::Frames(int count, float delta) {
  for (int i = 0; i < count; ++i) runtime->Frame(delta);
}

}  // namespace AnimTests
