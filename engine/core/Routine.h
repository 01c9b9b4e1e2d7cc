// Routines: C++20 coroutines that a Behaviour runs across frames. A routine suspends on one of
// the awaitables below and the frame loop resumes it when the wait is over:
//
//   Engine::Routine Blink() {
//     co_await Engine::WaitForSeconds{0.5f};   // scaled time: stands still at time scale 0
//     co_await Engine::WaitForEndOfFrame{};
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. A member-function routine may use `this`: it is
// stopped (its frame freed) when its behaviour is destroyed or its object deactivated. Lambdas
// with captures must not be coroutines here: the lambda object dies before the routine does.
#pragma once

#include <coroutine>
#include <cstdint>

namespace Engine {

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime };

class Routine {
 public:
  struct promise_type {
    RoutineWait Wait = RoutineWait::None;
    double Until = 0.0;  // the clock reading at which a timed wait ends
    int Frame = 0;       // the frame in which the wait began

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Rethrows out of the resume call; the frame then counts as finished and is freed.
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(_handle); }
  // Hands the frame over to the scheduler, which frees it from then on.
  Handle Release() {
    Handle h = _handle;
    _handle = {};
    return h;
  }

 private:
  Handle _handle;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes after the render phase of this frame, before deferred destruction.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the first routine phase, from the next frame on, at which scaled time has advanced
// by Seconds.
struct WaitForSeconds {
  float Seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// As WaitForSeconds, counting unscaled (real) time.
struct WaitForSecondsRealtime {
  float Seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Names a started routine so that it can be stopped; stale handles are ignored.
struct RoutineHandle {
  std::uint64_t Id = 0;
  bool IsSet() const { return Id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace Engine
