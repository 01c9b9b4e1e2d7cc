// Shared by the game-flow tests: an in-memory preferences store, the SDK and haptics stand-ins
// writing to one call log, and the log's warnings collected for the test to read. Everything
// process-wide is restored when the fixture ends.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/CallLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"

namespace FlowTests {

class FlowServices : public ::testing::Test {
 protected:
  FlowServices() {
    Engine::Prefs::PlayerPrefs::SetStore(_prefs.get());
    Engine::Services::SetAds(&ads);
    Engine::Services::SetHapticsService(&haptics);
    _previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view message) {
      if (level == Engine::Log::Level::Warning) warnings.emplace_back(message);
      if (level == Engine::Log::Level::Error) errors.emplace_back(message);
    });
  }
  ~FlowServices() override {
    Engine::Log::SetSink(std::move(_previousSink));
    Engine::Services::SetHapticsService(nullptr);
    Engine::Services::SetAds(nullptr);
    Engine::Prefs::PlayerPrefs::SetStore(nullptr);
  }

  // The log entries that are SDK calls ("api"), in order.
  std::vector<nlohmann::json> SdkCalls() const {
    std::vector<nlohmann::json> calls;
    for (const auto& entry : callLog.Entries())
      if (entry.contains("api")) calls.push_back(entry);
    return calls;
  }

  Engine::Services::CallLog callLog{""};
  Engine::Services::AdsSdk ads{callLog};
  Engine::Services::Haptics haptics{callLog};
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  std::unique_ptr<Engine::Prefs::PrefsStore> _prefs = Engine::Prefs::PrefsStore::InMemory();
  Engine::Log::Sink _previousSink;
};

}  // namespace FlowTests
