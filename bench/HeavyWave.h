// Staging a heavy wave on the real content, shared by the game-frame and window benchmarks: the
// content is copied and changed so that nobody dies (the enemies and the hero get huge health)
// and level 1 sends waves of 50 at once, enough for the count asked for.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/World.h"
#include "engine/ui/Button.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ECSUIScreen.h"

namespace HeavyWaveSetup {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int WaveSize = 50;
constexpr float Unkillable = 1.0e9f;

inline json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}
inline void Write(const fs::path& file, const json& value) { std::ofstream(file) << value.dump(1); }

// `user` keeps the copies of two benchmarks apart.
inline fs::path PrepareContent(int enemies, const std::string& user = "enemies") {
  const fs::path dir = fs::temp_directory_path() / ("lf-bench-" + user + "-content-" + std::to_string(enemies));
  fs::remove_all(dir);
  fs::copy(LF_CONTENT_DIR, dir, fs::copy_options::recursive);

  json game = Read(dir / "config/game.json");
  for (json& row : game["fields"]["EnemyConfigs"]) row["HP"] = Unkillable;
  for (json& hero : game["fields"]["PlayerConfigs"]["valueData"]) hero["HP"] = Unkillable;
  Write(dir / "config/game.json", game);

  json levels = Read(dir / "config/levels.json");
  json waves = json::array();
  const char* lanes[] = {"Left", "Center", "Right"};
  for (int i = 0; i < enemies / WaveSize; ++i) {
    waves.push_back({{"NextWaveWaitTime", 0}, {"Position", lanes[i % 3]}, {"Type", "Classic"},
                     {"Enemy", "Simple"}, {"SpawnCount", WaveSize}});
  }
  json& first = levels["fields"]["Configs"]["valueData"][0]["Configs"][0];
  first["Waves"] = waves;
  first["IsLevelWithBoss"] = false;
  Write(dir / "config/levels.json", levels);
  return dir;
}

// A session on a fresh data folder and the staged content, its log kept off the console.
inline Lanternfold::SessionOptions WaveSessionOptions(int enemies, const std::string& user = "enemies") {
  Lanternfold::SessionOptions options;
  options.DataDir = fs::temp_directory_path() / ("lf-bench-" + user + "-" + std::to_string(enemies));
  fs::remove_all(options.DataDir);
  options.ContentDir = PrepareContent(enemies, user);
  options.EchoLog = false;
  return options;
}

inline Engine::Ecs::World* FindWorld() {
  if (Engine::SceneManager::GetSceneCount() == 0) return nullptr;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (auto* startup = root->GetComponent<Modules::Ecs::EcsStartup>()) return startup->GetWorld();
  }
  return nullptr;
}

// The lobby's full-screen start button, pressed as a tap would.
inline bool TapToStart(Engine::Ecs::World& world) {
  auto& screens = world.GetPool<Modules::UICore::UIScreen>();
  for (const Engine::Ecs::Entity entity : world.Filter<Modules::UICore::UIScreen>().End()) {
    const auto& screen = screens.Get(entity);
    if (!screen.Active || screen.Screen.Get() == nullptr) continue;
    std::vector<Engine::UI::Button*> buttons;
    screen.Screen.Get()->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    for (Engine::UI::Button* button : buttons) {
      if (button->GetGameObject()->GetName() != "TapToStart") continue;
      button->Press();
      return true;
    }
  }
  return false;
}

}  // namespace HeavyWaveSetup
