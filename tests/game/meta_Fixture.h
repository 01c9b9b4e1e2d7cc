// Shared by the hero-level and talent tests: a fresh store, and the shipped heroes configuration
// loaded from a scratch content root holding only that file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data_Fixture.h"
#include "engine/content/Loader.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/Registration.h"

namespace MetaTest {

class ShippedHeroesFixture : public DataTest::StoreFixture {
 protected:
  void SetUp() override {
    DataTest::StoreFixture::SetUp();
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "lf-meta-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    fs::create_directories(_root / "config");
    fs::copy_file(fs::path(LF_SOURCE_DIR) / "content/config/player_heroes.json", _root / "config/player_heroes.json");
    Modules::QX::Data::RegisterDataTypes();
    _loader = std::make_unique<Engine::Content::Loader>(_root);
    _loader->LoadAll();
  }
  void TearDown() override {
    _loader.reset();
    std::filesystem::remove_all(_root);
    DataTest::StoreFixture::TearDown();
  }

  Modules::QX::Data::PlayerHeroesConfig& Heroes() const {
    return _loader->GetAsset<Modules::QX::Data::PlayerHeroesConfig>("config/player_heroes");
  }

 private:
  std::filesystem::path _root;
  std::unique_ptr<Engine::Content::Loader> _loader;
};

}  // namespace MetaTest
