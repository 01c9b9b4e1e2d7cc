// The engine clock's state. Times are kept in double so that long runs do not drift; the
// accessors hand out float as the game expects.
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine::Time {
namespace {

// Fixed steps fall due when the fixed clock is this close to the frame clock: summed frame
// deltas and summed fixed steps differ by rounding even when they are equal in exact arithmetic.
constexpr double StepTolerance = 1e-7;

struct Clock {
  double Time = 0.0;
  double Delta = 0.0;
  double UnscaledTime = 0.0;
  double UnscaledDelta = 0.0;
  double FixedTime = 0.0;
  float FixedDelta = DefaultFixedDeltaTime;
  float Scale = 1.0f;
  int Frame = 0;
  int StepsThisFrame = 0;
  bool InFixedStep = false;
};

Clock g_clock;

}  // namespace

float Time() { return static_cast<float>(g_clock.InFixedStep ? g_clock.FixedTime : g_clock.Time); }
float DeltaTime() { return g_clock.InFixedStep ? g_clock.FixedDelta : static_cast<float>(g_clock.Delta); }
float UnscaledTime() { return static_cast<float>(g_clock.UnscaledTime); }
float UnscaledDeltaTime() { return static_cast<float>(g_clock.UnscaledDelta); }
float FixedTime() { return static_cast<float>(g_clock.FixedTime); }
float FixedDeltaTime() { return g_clock.FixedDelta; }
void SetFixedDeltaTime(float seconds) { g_clock.FixedDelta = std::max(seconds, 0.0001f); }
float TimeScale() { return g_clock.Scale; }
void SetTimeScale(float scale) { g_clock.Scale = std::max(scale, 0.0f); }
int FrameCount() { return g_clock.Frame; }
float RealtimeSinceStartup() { return static_cast<float>(g_clock.UnscaledTime); }
bool InFixedTimeStep() { return g_clock.InFixedStep; }

namespace Detail {

void Reset() { g_clock = Clock{}; }

void BeginFrame(float realDelta) {
  const double real = std::max(static_cast<double>(realDelta), 0.0);
  const double clamped = std::min(real, static_cast<double>(MaximumDeltaTime));
  g_clock.UnscaledDelta = real;
  g_clock.UnscaledTime += real;
  g_clock.Delta = clamped * static_cast<double>(g_clock.Scale);
  g_clock.Time += g_clock.Delta;
  g_clock.StepsThisFrame = 0;
  g_clock.InFixedStep = false;
  ++g_clock.Frame;
}

bool BeginFixedStep() {
  const double step = g_clock.FixedDelta;
  if (g_clock.FixedTime + step > g_clock.Time + StepTolerance) return false;
  if (g_clock.StepsThisFrame >= MaxFixedStepsPerFrame) {
    // Give up the backlog but keep the phase of the step grid.
    g_clock.FixedTime += std::floor((g_clock.Time - g_clock.FixedTime) / step) * step;
    return false;
  }
  g_clock.FixedTime += step;
  ++g_clock.StepsThisFrame;
  g_clock.InFixedStep = true;
  return true;
}

void EndFixedStep() { g_clock.InFixedStep = false; }

double Now() { return g_clock.Time; }
double RealNow() { return g_clock.UnscaledTime; }

}  // namespace Detail
}  // namespace Engine::Time
