// The new-upgrade showcase on the shipped game and its cameras: a request during play takes a
// showcase camera and holds play for ShowingTime of real time, then the gameplay camera returns;
// requests wait for the end of a pause and for each other.
#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "framework/camera/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

namespace CameraUtils = Modules::CameraUtils;

class Showcase : public EffectScenario {
 protected:
  Engine::GameObject* Ally() { return LevelObject("Field/Walls"); }
  void Request() { Post<Effects::ShowUpgrade>().View = Ally(); }
  // The bound camera that is enabled, or -1.
  int Looking() {
    for (const Entity e : World().Filter<CameraUtils::VirtualCamera>().End()) {
      const auto& camera = World().GetPool<CameraUtils::VirtualCamera>().Get(e);
      if (camera.Camera.Get() != nullptr && camera.Camera->IsEnabled()) return camera.id;
    }
    return -1;
  }
  bool Paused() { return Engine::Time::TimeScale() == 0.0f; }
  int ShowFrames() { return Frames(Bonuses().ShowingTime); }
};

TEST_F(Showcase, ARequestDuringPlayLooksAtTheObjectAndHoldsPlayForItsTime) {
  KeepTheRoundOpen();
  ASSERT_EQ(Looking(), 0);
  Request();
  Step(2);
  EXPECT_TRUE(Paused());
  const int camera = Looking();
  EXPECT_TRUE(camera == 2 || camera == 3) << "a showcase camera, not " << camera;
  Step(ShowFrames() - 4);
  EXPECT_TRUE(Paused()) << "held for the showing time of real time";
  Step(4);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Looking(), 0) << "back on the gameplay camera";
  EXPECT_EQ(Count<Effects::UsedCameraTag>(), 0);
}

TEST_F(Showcase, RequestsWaitForAPauseToEndAndForEachOther) {
  KeepTheRoundOpen();
  Post<Flow::SetPauseSignal>().SetPause = true;  // the choice screen is open
  Step();
  Request();
  Request();
  Step(30);
  EXPECT_EQ(Count<Effects::InProgressShowing>(), 0) << "nothing starts while paused";
  Post<Flow::SetPauseSignal>().SetPause = false;
  Step(2);
  EXPECT_EQ(Count<Effects::InProgressShowing>(), 1) << "one at a time";
  EXPECT_EQ(Count<Effects::ShowUpgrade>(), 1);
  bool resumedBetween = false;
  for (int f = 0; f < ShowFrames() + 10 && Count<Effects::ShowUpgrade>() > 0; ++f) {
    Step();
    resumedBetween = resumedBetween || !Paused();
  }
  EXPECT_EQ(Count<Effects::ShowUpgrade>(), 0) << "the second one started";
  EXPECT_TRUE(resumedBetween) << "play runs for a frame between the two";
  Step(ShowFrames() + 4);
  EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace EffectScenarios
