// Shared by the progress tests: a fresh in-memory preferences store as the current one, the
// class-wide progress back to its state before any load, and the log's errors recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/playerlevel/ProgressionInfo.h"

namespace PlayerLevelTest {

class ProgressFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Prefs::PlayerPrefs::SetStore(_store.get());
    using Modules::PlayerLevel::ProgressionInfo;
    ProgressionInfo::CurrentLevel = 0;
    ProgressionInfo::CurrentWorld = 0;
    ProgressionInfo::WorldsWaves.clear();
    ProgressionInfo::NextWorldEachLevel = 15;
    _previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
      if (level == Engine::Log::Level::Error) Errors.emplace_back(text);
    });
  }
  void TearDown() override {
    Engine::Log::SetSink(_previousSink);
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
  }

  std::vector<std::string> Errors;

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _store = Engine::Prefs::PrefsStore::InMemory();
  Engine::Log::Sink _previousSink;
};

}  // namespace PlayerLevelTest
