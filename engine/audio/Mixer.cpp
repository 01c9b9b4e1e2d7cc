// Mixing: voices are summed into a float buffer, then clamped (and converted for 16-bit output).
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSource.h"

namespace Engine::Audio {

// Produces the mix one buffer at a time. Mix and Advance take the lock, then Render has the listed
// sources add their voices through MixVoice and unlists those that fell silent; Mix clamps only
// after the sum is complete. MixVoice works in runs that stop at the end of the request or of the
// clip: asked for 100 frames, a looping 60-frame clip at frame 50 yields runs of 10, 60 and 30 and
// is left at frame 30.
bool MixVoice(std::span<const float> samples, std::size_t& frame, bool loop, float gain, std::span<float> out,
              std::size_t frames) {
  const std::size_t total = samples.size() / Channels;
  // Without this a looping voice with no frames would never leave the loop below, since its runs
  // would be zero long.
  if (total == 0) return false;
  std::size_t written = 0;
  while (written < frames) {
    if (frame >= total) {
      if (!loop) return false;
      frame = 0;
    }
    const std::size_t run = std::min(frames - written, total - frame);
    if (!out.empty()) {
      const float* from = samples.data() + frame * Channels;
      float* to = out.data() + written * Channels;
      for (std::size_t i = 0; i < run * Channels; ++i) to[i] += from[i] * gain;
    }
    frame += run;
    written += run;
  }
  // A voice that ends exactly with the buffer is reported as finished now, not one buffer later. A
  // looping one may be left at the clip's end and wraps at the start of the next call.
  return loop || frame < total;
}

Mixer& Mixer::Default() {
  static Mixer mixer;
  return mixer;
}

void Mixer::Mix(std::span<float> out) {
  const std::lock_guard guard(_lock);
  std::fill(out.begin(), out.end(), 0.0f);
  Render(out, out.size() / Channels);
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Mix(std::span<std::int16_t> out) {
  const std::lock_guard guard(_lock);
  constexpr std::size_t ChunkFrames = 512;
  std::array<float, ChunkFrames * Channels> chunk{};
  // Each pass covers up to 1024 samples, so 2500 samples take passes of 1024, 1024 and 452. Render
  // moves the voices on, so each pass continues where the last stopped, and the lock is held
  // throughout so that no source changes in between.
  for (std::size_t done = 0; done < out.size(); done += chunk.size()) {
    const std::size_t count = std::min(chunk.size(), out.size() - done);
    const std::span<float> part(chunk.data(), count);
    std::fill(part.begin(), part.end(), 0.0f);
    Render(part, count / Channels);
    for (std::size_t i = 0; i < count; ++i)
      out[done + i] = static_cast<std::int16_t>(std::lround(std::clamp(part[i], -1.0f, 1.0f) * 32767.0f));
  }
}

void Mixer::Advance(std::size_t frames) {
  const std::lock_guard guard(_lock);
  Render({}, frames);
}

std::size_t Mixer::PlayingSourceCount() const {
  const std::lock_guard guard(_lock);
  return _playing.size();
}

void Mixer::Add(AudioSource& source) {
  // A source listed twice would be rendered twice per buffer and so play through at double speed.
  if (source._listed) return;
  source._listed = true;
  _playing.push_back(&source);
}

void Mixer::Remove(AudioSource& source) {
  if (!source._listed) return;
  source._listed = false;
  _playing.erase(std::find(_playing.begin(), _playing.end(), &source));
}

void Mixer::Render(std::span<float> out, std::size_t frames) {
  for (AudioSource* source : _playing) source->Render(out, frames);
  // Sources that fell silent leave the list (in order, so the mix order stays the play order).
  const auto silent = std::remove_if(_playing.begin(), _playing.end(), [](AudioSource* s) {
    if (s->AnyVoice()) return false;
    // Clearing the flag lets a later Play list the source again.
    s->_listed = false;
    return true;
  });
  _playing.erase(silent, _playing.end());
}

}  // namespace Engine::Audio
