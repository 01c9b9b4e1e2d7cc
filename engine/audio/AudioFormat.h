// The one format everything is mixed in: interleaved stereo at 48 kHz. Clips are converted to it
// when they load, so the mixer never resamples.
#pragma once

namespace Engine::Audio {

inline constexpr int SampleRate = 48000;
inline constexpr int Channels = 2;

}  // namespace Engine::Audio
