// Routines and delayed calls: when they resume, how time scale affects them, and that their
// frames are freed when stopped or when their owner goes (ASan checks the frame lifetimes).
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "CoreTestSupport.h"

namespace {

using CoreTest::Probe;
using Engine::GameObject;
using Engine::Ref;
using Engine::Routine;

// Lives in a routine frame: tells whether the frame was freed.
struct FrameGuard {
  bool* Freed;
  ~FrameGuard() { *Freed = true; }
};

// Never returns, so its frame ends only when the routine is stopped from outside or its owner
// goes; the guard then sets `freed`. Both references are written long after the call, so what they
// refer to must outlive the routine.
Routine CountFrames(int& count, bool& freed) {
  FrameGuard guard{&freed};
  for (;;) {
    co_await Engine::NextFrame{};
    ++count;
  }
}

Routine AfterSeconds(float seconds, bool realtime, bool& done) {
  if (realtime) {
    co_await Engine::WaitForSecondsRealtime{seconds};
  } else {
    co_await Engine::WaitForSeconds{seconds};
  }
  done = true;
}

class Routines : public CoreTest::RuntimeFixture {
 protected:
  // Members, not locals: a routine still running at the end is freed in TearDown and its
  // guard writes here.
  int count = 0;
  bool freed = false;

  // Makes a new root on each call, so one test can hold two independent owners.
  Probe& Owner() {
    GameObject& go = Active().CreateRoot("owner");
    Probe& p = CoreTest::AddProbe(go, j, "o");
    p.RecordUpdates = false;
    return p;
  }
};

TEST_F(Routines, NextFrameResumesOncePerFrameFromTheNextFrameOn) {
  Probe& p = Owner();
  const Engine::RoutineHandle h = p.StartRoutine(CountFrames(count, freed));
  EXPECT_TRUE(p.IsRoutineRunning(h));
  Frames(3);
  // Starting the routine adds nothing to the count, so three frames give exactly three.
  EXPECT_EQ(count, 3);
  p.StopRoutine(h);
  EXPECT_TRUE(freed);
  EXPECT_FALSE(p.IsRoutineRunning(h));
  Frames(1);
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, StartedDuringUpdateWaitsForTheNextFrame) {
  Probe& p = Owner();
  p.OnUpdateDo = [&](Probe& self) {
    self.OnUpdateDo = nullptr;
    self.StartRoutine(CountFrames(count, freed));
  };
  // The routine starts inside this frame's update and its first wait ends in the frame after, so
  // the count reads 0, then 1.
  Frames(1);
  EXPECT_EQ(count, 0);
  Frames(1);
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroRealtimeOnesDoNot) {
  Probe& p = Owner();
  bool scaled = false;
  bool real = false;
  p.StartRoutine(AfterSeconds(0.5f, false, scaled));
  p.StartRoutine(AfterSeconds(0.5f, true, real));
  Engine::Time::SetTimeScale(0.0f);
  Frames(40);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Engine::Time::SetTimeScale(1.0f);
  // The scaled wait has its full length still to go. With a step of 1/60 s, 29 frames make 0.483
  // s, short of 0.5, and two more make 0.517 s.
  Frames(29);
  EXPECT_FALSE(scaled);
  Frames(2);
  EXPECT_TRUE(scaled);
}

TEST_F(Routines, StoppedWhenTheOwnerIsDestroyedOrDeactivated) {
  bool freedByDestroy = false;
  bool freedByDeactivate = false;
  Probe& a = Owner();
  a.StartRoutine(CountFrames(count, freedByDestroy));
  Probe& b = Owner();
  b.StartRoutine(CountFrames(count, freedByDeactivate));
  Frames(1);
  Engine::Destroy(a.GetGameObject());
  // Destroy is deferred: the routine of `a` still resumes once in the next frame before it is
  // freed, which is why the total below is 4 and not 3.
  EXPECT_FALSE(freedByDestroy);
  Frames(1);
  EXPECT_TRUE(freedByDestroy);
  // Deactivating frees the routine within the call, and activating again does not bring it back.
  b.GetGameObject()->SetActive(false);
  EXPECT_TRUE(freedByDeactivate);
  b.GetGameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(count, 4) << "both ran in the two frames before; none after";
}

// A coroutine frame must not be freed while its own code runs, so the freeing has to wait until
// the second co_await suspends it. The line after that wait is reached only if the routine is
// resumed once its owner has gone.
Routine DestroyOwnerThenWait(GameObject* owner, bool& freed) {
  FrameGuard guard{&freed};
  co_await Engine::NextFrame{};
  Engine::DestroyImmediate(owner);  // frees the owner while this frame runs
  co_await Engine::NextFrame{};
  ADD_FAILURE() << "resumed after its owner was destroyed";
}

TEST_F(Routines, RoutineThatDestroysItsOwnerIsFreedAtItsNextWait) {
  Probe& p = Owner();
  p.StartRoutine(DestroyOwnerThenWait(p.GetGameObject(), freed));
  Frames(3);
  EXPECT_TRUE(freed);
  EXPECT_EQ(Active().GetRootCount(), 0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
  Probe& p = Owner();
  p.GetGameObject()->SetActive(false);
  const int errors = Engine::Log::ErrorCount();
  // A refused start gives an unset handle and logs one error; the body never gets to count a
  // frame.
  EXPECT_FALSE(p.StartRoutine(CountFrames(count, freed)).IsSet());
  Frames(1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
}

TEST_F(Routines, InvokeRunsAfterScaledSecondsAndCanBeCancelled) {
  Probe& p = Owner();
  std::vector<std::string> calls;
  p.Invoke("late", 0.5f, [&] { calls.push_back("late"); });
  p.Invoke("early", 0.1f, [&] { calls.push_back("early"); });
  p.Invoke("dropped", 0.2f, [&] { calls.push_back("dropped"); });
  EXPECT_TRUE(p.IsInvoking("dropped"));
  p.CancelInvoke("dropped");
  EXPECT_FALSE(p.IsInvoking("dropped"));
  EXPECT_TRUE(p.IsInvoking());

  Engine::Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_TRUE(calls.empty()) << "scaled delay stands still at time scale 0";
  Engine::Time::SetTimeScale(1.0f);
  Frames(60);
  // Calls run in order of their delay, not of the Invoke calls: "late" was added first but is due
  // last.
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
  EXPECT_FALSE(p.IsInvoking());
}

TEST_F(Routines, InvokesDieWithTheirOwner) {
  Probe& p = Owner();
  bool called = false;
  p.Invoke("x", 0.1f, [&] { called = true; });
  Engine::DestroyImmediate(p.GetGameObject());
  // Thirty frames outlast the 0.1 s delay, so a call that survived its owner would show.
  Frames(30);
  EXPECT_FALSE(called);
}

TEST_F(Routines, CancelAllStopsEveryPendingCall) {
  Probe& p = Owner();
  int calls = 0;
  p.Invoke("a", 0.1f, [&] { ++calls; });
  p.Invoke("b", 0.1f, [&] { ++calls; });
  p.CancelInvoke();
  Frames(30);
  EXPECT_EQ(calls, 0);
}

}  // namespace
