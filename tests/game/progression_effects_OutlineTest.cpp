// The outline pulse of a newly owned upgrade type on the shipped level: the spike traps, the
// barricades and the saws each carry an outline, off until their type is first owned; a pick
// made while paused pulses once play resumes, Cycles swings of the band's width, then goes off;
// a type that pulsed never pulses again, and a type not owned never does.
#include "engine/render/OutlineEffect.h"
#include "game/progression/effects/UpgradesOutlineProcessing.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

using Effects::UpgradesOutlineProcessing;

class Outline : public EffectScenario {
 protected:
  Entity OutlinableOf(PlayerUpgradeType type) {
    for (const Entity e : World().Filter<Effects::Outlinable>().End())
      if (World().GetPool<Effects::Outlinable>().Get(e).Type == type) return e;
    ADD_FAILURE() << "no outlined object of type " << static_cast<int>(type);
    return Engine::Ecs::NullEntity;
  }
  Engine::Render::OutlineEffect* EffectOf(PlayerUpgradeType type) {
    const Entity e = OutlinableOf(type);
    return e == Engine::Ecs::NullEntity ? nullptr : World().GetPool<Effects::Outlinable>().Get(e).Outline.Get();
  }
  bool Waiting(PlayerUpgradeType type) {
    return World().GetPool<UpgradesOutlineProcessing::WaitPauseEndTag>().Has(OutlinableOf(type));
  }
};

TEST_F(Outline, ANewTypePulsesOnceAfterThePauseAndNeverAgain) {
  KeepTheRoundOpen();
  for (const PlayerUpgradeType type : {PlayerUpgradeType::Spikes, PlayerUpgradeType::Barricade, PlayerUpgradeType::Saw}) {
    Engine::Render::OutlineEffect* effect = EffectOf(type);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->IsEnabled()) << "off until its type is first owned";
  }

  Post<Flow::SetPauseSignal>().SetPause = true;  // the choice screen is open
  Step();
  Take(PlayerUpgradeType::Spikes, 1);
  Step(10);
  Engine::Render::OutlineEffect* spikes = EffectOf(PlayerUpgradeType::Spikes);
  EXPECT_TRUE(Waiting(PlayerUpgradeType::Spikes));
  EXPECT_FALSE(spikes->IsEnabled()) << "waits for the pause to end";
  EXPECT_FALSE(Waiting(PlayerUpgradeType::Saw)) << "not owned";

  Post<Flow::SetPauseSignal>().SetPause = false;
  Step(2);
  EXPECT_FALSE(Waiting(PlayerUpgradeType::Spikes));
  EXPECT_TRUE(spikes->IsEnabled());
  const float pulse = Bonuses().CycleTime * static_cast<float>(Bonuses().Cycles);
  ASSERT_GT(pulse, 0.0f);
  float thinnest = 1.0f;
  int swingsBack = 0;
  float last = spikes->FrontDilateShift;
  bool narrowing = true;
  for (int f = 0; f < Frames(pulse) - 4; ++f) {
    Step();
    const float now = spikes->FrontDilateShift;
    thinnest = std::min(thinnest, now);
    if (narrowing && now > last) ++swingsBack;
    narrowing = now <= last;
    last = now;
  }
  EXPECT_LT(thinnest, 0.1f);
  EXPECT_EQ(swingsBack, Bonuses().Cycles) << "back to full width once per cycle";
  EXPECT_TRUE(spikes->IsEnabled());
  Step(10);
  EXPECT_FALSE(spikes->IsEnabled()) << "off once the pulses end";

  Take(PlayerUpgradeType::Spikes, 2);
  Take(PlayerUpgradeType::Barricade, 1);
  EXPECT_FALSE(Waiting(PlayerUpgradeType::Spikes)) << "a type pulses once";
  Step();
  EXPECT_TRUE(EffectOf(PlayerUpgradeType::Barricade)->IsEnabled()) << "during play it starts at once";
  EXPECT_FALSE(spikes->IsEnabled());
}

}  // namespace
}  // namespace EffectScenarios
