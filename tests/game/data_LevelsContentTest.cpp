// Level content that the round could not play: a level with neither a wave nor a boss is
// refused at load, naming its file and field, since the HUD's wave bar divides by its waves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/ContentError.h"
#include "engine/content/Loader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/Registration.h"

namespace {

namespace fs = std::filesystem;

class LevelsContent : public ::testing::Test {
 protected:
  void SetUp() override {
    Modules::QX::RegisterGameTypes();
    _root = fs::temp_directory_path() / ("lf-levels-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    fs::create_directories(_root / "config");
  }
  void TearDown() override {
    Engine::Templates::Clear();
    Engine::SceneManager::ClearRegisteredScenes();
    fs::remove_all(_root);
  }
  // One world of two levels, the second as given.
  std::string LoadError(const std::string& secondLevel) {
    std::ofstream(_root / "config/levels.json")
        << R"({"kind": "asset", "type": "Modules.QX.Data.LevelsConfig", "fields": {"Configs": {
             "keyData": ["Prairies"], "valueData": [{"Configs": [
               {"Waves": [{"Enemy": "Simple", "SpawnCount": 1}]}, )" + secondLevel + "]}]}}}";
    try {
      Engine::Content::Loader(_root).LoadAll();
    } catch (const Engine::Content::ContentError& error) {
      return error.what();
    }
    return {};
  }

  fs::path _root;
};

TEST_F(LevelsContent, ALevelWithoutWavesOrABossIsRefusedNamingTheField) {
  EXPECT_EQ(LoadError(R"({"Waves": [{"Enemy": "Simple", "SpawnCount": 2}]})"), "");
  EXPECT_EQ(LoadError(R"({"IsLevelWithBoss": true})"), "") << "the boss is the level's wave";
  for (const char* empty : {R"({"Waves": []})", "{}"}) {
    const std::string error = LoadError(empty);
    EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Configs/1/Waves"), std::string::npos) << error;
  }
}

}  // namespace
