// The engine clock. Runtime::Frame advances it once per frame; everything else reads it.
// Scaled time follows the time scale; unscaled time counts the real deltas handed to the
// frame loop, so a headless run that passes a fixed delta is exactly repeatable. Inside a fixed
// step, Time() and DeltaTime() read the fixed-step clock, as the classic engine does.
#pragma once

namespace Engine::Time {

inline constexpr float MaximumDeltaTime = 0.3333f;   // longest frame the game ever sees
inline constexpr float DefaultFixedDeltaTime = 0.02f;
// Fixed steps beyond this many in one frame are dropped, so that a slow frame cannot snowball
// (a clamped frame at time scale 1 needs 17).
inline constexpr int MaxFixedStepsPerFrame = 50;

float Time();               // scaled seconds at the start of this frame
float DeltaTime();          // scaled, clamped seconds of this frame (0 at time scale 0)
float UnscaledTime();
float UnscaledDeltaTime();  // the real delta of this frame (not clamped)
float FixedTime();          // scaled time of the latest fixed step
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float TimeScale();
void SetTimeScale(float scale);  // negative values read as 0
int FrameCount();                // frames begun since the Runtime was created
float RealtimeSinceStartup();    // sum of the real deltas: no wall clock, so runs repeat
bool InFixedTimeStep();

// Driven by the Runtime only.
namespace Detail {
void Reset();
void BeginFrame(float realDelta);
// Enters the next fixed step that is due this frame; false when none is.
bool BeginFixedStep();
void EndFixedStep();
double Now();      // scaled time, full precision
double RealNow();  // unscaled time, full precision
}  // namespace Detail

}  // namespace Engine::Time
