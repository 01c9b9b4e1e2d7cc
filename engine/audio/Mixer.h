// The mixer: sums every playing source into interleaved stereo at 48 kHz, as floats (the SDL
// device) or 16-bit integers, and moves their playback on by the frames it produced. Headless,
// Advance moves playback on without producing anything, so a sound still ends on time.
//
// The SDL callback runs on the audio thread, so every change to what plays (sources starting,
// stopping, changing volume) takes the mixer's lock; the sample data is shared, read-only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Engine::Audio {

class AudioSource;

// Adds one voice into `out` (interleaved stereo, `out.size() / 2` frames) from `frame` on, with
// `gain`, wrapping when `loop`; advances `frame`. Returns false once a non-looping voice ran out.
// Passing an empty `out` with a frame count only advances (see Mixer::Advance).
bool MixVoice(std::span<const float> samples, std::size_t& frame, bool loop, float gain, std::span<float> out,
              std::size_t frames);

class Mixer {
 public:
  static Mixer& Default();  // the mixer that audio sources play on

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Overwrites `out` with the next out.size() / 2 frames of the mix (clamped to -1..1).
  void Mix(std::span<float> out);
  void Mix(std::span<std::int16_t> out);
  // Moves playback on by `frames` without output.
  void Advance(std::size_t frames);

  std::size_t PlayingSourceCount() const;

 private:
  friend class AudioSource;
  // Called with the lock held.
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Render(std::span<float> out, std::size_t frames);

  mutable std::mutex _lock;
  std::vector<AudioSource*> _playing;
};

}  // namespace Engine::Audio
