// Routine ownership and the awaitables' bookkeeping: each wait records on the promise what it
// waits for; the scheduler reads that back.
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

// Frees a coroutine frame that its Routine still owns, and has each awaitable write its wait kind,
// starting frame and, for timed waits, end time into the promise, which RoutineScheduler later
// reads to decide when to resume.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = {};
  }
  return *this;
}

// The handle is empty after Release() or a move, so the frame is never destroyed twice.
Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.Wait = RoutineWait::NextFrame;
  p.Frame = Time::FrameCount();
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.Wait = RoutineWait::EndOfFrame;
  p.Frame = Time::FrameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.Wait = RoutineWait::Seconds;
  p.Frame = Time::FrameCount();
  // A wait of 0.5 begun at clock reading 2.0 ends at 2.5.
  p.Until = Time::Detail::Now() + static_cast<double>(Seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.Wait = RoutineWait::SecondsRealtime;
  p.Frame = Time::FrameCount();
  p.Until = Time::Detail::RealNow() + static_cast<double>(Seconds);
}

}  // namespace Engine
