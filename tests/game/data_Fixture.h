// Shared by the data tests: the progress tests' fixture (a fresh in-memory store, the progress
// reset, errors recorded), plus a way to place the progress at a level.
#pragma once

#include "framework/playerlevel/ProgressionInfo.h"
#include "tests/framework/playerlevel_Fixture.h"

namespace DataTest {

class StoreFixture : public PlayerLevelTest::ProgressFixture {
 protected:
  // Puts the progress at level `wave` of `world` (memory only).
  static void At(int world, int wave) {
    using Modules::PlayerLevel::ProgressionInfo;
    ProgressionInfo::WorldsWaves.assign(6, 0);
    ProgressionInfo::UpdateWorldData(world, wave);
  }
};

}  // namespace DataTest
