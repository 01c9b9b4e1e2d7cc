// Particle systems in the frame loop: stopping after their duration or on Stop, the stop actions
// (the callback to the owner's behaviours above all), detaching, children and inactive objects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/fx/Effects.h"
#include "engine/fx/ParticleSystem.h"

namespace {

using Engine::Fx::ParticleSystem;
using Engine::Fx::ParticleSystemStopAction;

// Drives particle systems through the frame loop of a live runtime and checks when they stop and
// what that does to their owner. Effect builds a root object with a system and a probe, the test
// plays the system and runs Frames, and the probe records the callbacks that come back. Time
// advances only through Frames, in steps of 1/64 s. That step and its multiples are exact in a
// float, so a duration such as 0.5 s is a whole number of frames, 32, with no rounding to allow
// for.
constexpr float Frame64 = 1.0f / 64.0f;

class StopProbe : public Engine::CloneComponent<StopProbe> {
 public:
  int Stops = 0;
  // Stays -1 until a callback arrives; a later callback overwrites it, so it holds the latest
  // stop.
  int StopFrame = -1;
  void OnParticleSystemStopped() override {
    ++Stops;
    StopFrame = Engine::Time::FrameCount();
  }
};

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    runtime = std::make_unique<Engine::Runtime>();
    Engine::Fx::InstallEffects(*runtime);
  }
  void TearDown() override { runtime.reset(); }

  // Leaves the system unplayed, so the test chooses when time starts to count. The probe is added
  // whether or not the caller asks for it; the out pointer only hands it back. Both components
  // belong to the scene's object, so the references must not be used once a Destroy action has
  // taken that object.
  ParticleSystem& Effect(const char* name, bool loop, float duration, ParticleSystemStopAction action,
                         StopProbe** probe = nullptr) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    auto& system = object.AddComponent<ParticleSystem>();
    system.Loop = loop;
    system.Duration = duration;
    system.StopAction = action;
    auto& added = object.AddComponent<StopProbe>();
    if (probe != nullptr) *probe = &added;
    return system;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(Frame64);
  }

  std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(ParticleTest, NonLoopingSystemStopsAfterItsDurationAndCallsBack) {
  StopProbe* probe = nullptr;
  ParticleSystem& hit = Effect("Hit", false, 0.5f, ParticleSystemStopAction::Callback, &probe);
  auto& second = hit.GetGameObject()->AddComponent<StopProbe>();
  hit.Play();
  // Taken after Play but before the first frame, so the stop in the 32nd frame reads start + 32.
  const int start = Engine::Time::FrameCount();
  // 31 / 64 is 0.484 s, just short of the duration. The next frame lands on exactly 0.5 s, so
  // reaching the duration is enough to end it.
  Frames(31);
  EXPECT_TRUE(hit.IsPlaying());
  EXPECT_EQ(probe->Stops, 0);
  Frames(1);
  EXPECT_FALSE(hit.IsPlaying());
  EXPECT_EQ(probe->StopFrame, start + 32);
  EXPECT_EQ(second.Stops, 1);  // every behaviour of the object hears it
  Frames(64);
  EXPECT_EQ(probe->Stops, 1);

  // Played again, it runs its whole duration anew.
  hit.Play();
  Frames(32);
  EXPECT_EQ(probe->Stops, 2);
}

TEST_F(ParticleTest, LoopingSystemRunsUntilStopped) {
  StopProbe* probe = nullptr;
  ParticleSystem& stun = Effect("Stun", true, 0.25f, ParticleSystemStopAction::Callback, &probe);
  stun.Play();
  // 200 frames are 3.125 s, or twelve and a half rounds of 0.25 s. The time checked below is
  // therefore the time within the current round, not the total.
  Frames(200);
  EXPECT_TRUE(stun.IsPlaying());
  EXPECT_LT(stun.GetTime(), 0.25f);
  stun.Stop();
  // No frame has run since Stop, so the callback comes from inside that call.
  EXPECT_EQ(probe->Stops, 1);
  stun.Stop();  // already stopped: no second notice
  EXPECT_EQ(probe->Stops, 1);

  // Stopping one that never played says nothing either.
  StopProbe* idle = nullptr;
  Effect("Idle", true, 1.0f, ParticleSystemStopAction::Callback, &idle).Stop();
  EXPECT_EQ(idle->Stops, 0);
}

TEST_F(ParticleTest, StopActionsDisableDestroyOrStaySilent) {
  StopProbe* silentProbe = nullptr;
  ParticleSystem& silent = Effect("Silent", false, 0.1f, ParticleSystemStopAction::None, &silentProbe);
  ParticleSystem& hide = Effect("Hide", false, 0.1f, ParticleSystemStopAction::Disable);
  ParticleSystem& gone = Effect("Gone", false, 0.1f, ParticleSystemStopAction::Destroy);
  // The object is destroyed during the frames below, after which the plain reference can't be
  // asked anything. The Ref can, and tests false once its object is gone.
  const Engine::Ref<Engine::GameObject> goneObject(gone.GetGameObject());
  silent.Play();
  hide.Play();
  gone.Play();
  // 0.1 s is 6.4 frames, so the three end in the seventh; the eighth is one to spare.
  Frames(8);
  EXPECT_FALSE(silent.IsPlaying());
  EXPECT_EQ(silentProbe->Stops, 0);
  EXPECT_FALSE(hide.GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(goneObject);
  EXPECT_EQ(Engine::Fx::PlayingParticleSystemCount(), 0u);
}

TEST_F(ParticleTest, DetachAndPlayKeepsTheWorldPoseAndPlaysChildren) {
  Engine::GameObject& bullet = Engine::SceneManager::GetActiveScene().CreateRoot("Bullet");
  bullet.GetTransform().SetPosition({1, 2, 3});
  Engine::GameObject& effect = Engine::CreateChild(bullet.GetTransform(), "Explosion");
  effect.GetTransform().SetLocalPosition({0, 1, 0});
  auto& root = effect.AddComponent<ParticleSystem>();
  auto& sparks = Engine::CreateChild(effect.GetTransform(), "Sparks").AddComponent<ParticleSystem>();

  root.DetachAndPlay();
  EXPECT_EQ(effect.GetTransform().GetParent(), nullptr);
  // The parent's (1, 2, 3) plus the local offset (0, 1, 0).
  EXPECT_EQ(effect.GetTransform().GetPosition(), glm::vec3(1, 3, 3));
  EXPECT_TRUE(root.IsPlaying());
  EXPECT_TRUE(sparks.IsPlaying());
  bullet.GetTransform().SetPosition({9, 9, 9});
  EXPECT_EQ(effect.GetTransform().GetPosition(), glm::vec3(1, 3, 3));  // no longer follows

  root.Stop(false);
  EXPECT_TRUE(sparks.IsPlaying());
  // Started again so that the plain Stop acts on a playing root; unlike Stop(false), it takes the
  // children along.
  root.Play();
  root.Stop();
  EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(ParticleTest, InactiveObjectsKeepTheirSystemsStill) {
  StopProbe* probe = nullptr;
  ParticleSystem& fire = Effect("Fire", false, 0.25f, ParticleSystemStopAction::Callback, &probe);
  fire.Play();
  Frames(8);
  fire.GetGameObject()->SetActive(false);
  // Over six times the whole duration, yet the system's time stays at the 8 / 64 = 0.125 s it had
  // reached.
  Frames(100);
  EXPECT_TRUE(fire.IsPlaying());
  EXPECT_FLOAT_EQ(fire.GetTime(), 0.125f);
  fire.GetGameObject()->SetActive(true);
  // The other half of the 0.25 s: play resumes where it was held, not from the start.
  Frames(8);
  EXPECT_EQ(probe->Stops, 1);
}

}  // namespace

// Names in an unnamed namespace are visible in the scope around it, so StopProbe can be named out
// here.
LF_TYPE_NAME(StopProbe, "Tests.StopProbe");
