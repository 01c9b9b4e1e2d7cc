// The hero the game plays is the hero template: the level places a copy of it, so what the hero
// tests load from content/templates/hero.json is what stands on the wall.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/Registration.h"
#include "game/hero/PlayerTemplate.h"

namespace {

namespace fs = std::filesystem;

TEST(HeroContent, TheLevelsHeroFollowsTheHeroTemplate) {
  const fs::path root = fs::temp_directory_path() / ("lf-hero-content-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::copy(fs::path(LF_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
  // A mark added to the template alone.
  const fs::path heroFile = root / "templates/hero.json";
  nlohmann::json hero = nlohmann::json::parse(std::ifstream(heroFile));
  hero["root"]["children"].push_back({{"name", "TemplateMark"}});
  std::ofstream(heroFile) << hero.dump(2);

  Engine::Log::SetConsoleEnabled(false);
  Modules::QX::RegisterGameTypes();
  {
    Engine::Content::Loader content(root);
    content.LoadAll();
    Engine::GameObject* level = Engine::Templates::Find("levels/level");
    ASSERT_NE(level, nullptr);
    Engine::Transform* placed = level->GetTransform().Find("Hero");
    ASSERT_NE(placed, nullptr) << "the level places the hero";
    EXPECT_NE(placed->GetGameObject().GetComponent<Modules::QX::Hero::PlayerTemplate>(), nullptr);
    EXPECT_NE(placed->Find("TemplateMark"), nullptr) << "the level's hero is the template's";
    EXPECT_EQ(placed->GetGameObject().GetTag(), "Player");
  }
  Engine::Templates::Clear();
  Engine::Log::SetConsoleEnabled(true);
  fs::remove_all(root);
}

}  // namespace
