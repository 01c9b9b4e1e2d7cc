// The game scene's sound player on the shipped content: cutting a busy sound leaves the
// gameplay random source alone, so a run's play does not depend on how long sounds last.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/flow/SoundController.h"
#include "tests/game/flow_round_Support.h"

namespace {

using namespace RoundTests;
using Modules::QX::Flow::SoundController;

TEST_F(RoundScenario, CuttingABusySoundDrawsNothingFromTheGameplayRandomSource) {
  Start();
  SoundController* sound = SoundController::Instance;
  ASSERT_NE(sound, nullptr);
  for (int i = 0; i < 8; ++i) sound->OnClick();  // more than the sources: every one busy, some cut

  Engine::Random expected = Engine::Random::Global();
  sound->OnEnemyHit();
  sound->OnLevelWin();
  EXPECT_EQ(Engine::Random::Global().Value(), expected.Value());
}

}  // namespace
