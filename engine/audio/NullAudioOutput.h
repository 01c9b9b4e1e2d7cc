// The headless audio back end: no device, but playback still moves on with the real frame time,
// so a sound ends when it would have ended on a device and IsPlaying turns false on time.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"

namespace Engine::Audio {

class NullAudioOutput {
 public:
  explicit NullAudioOutput(Mixer& mixer = Mixer::Default()) : _mixer(&mixer) {}

  // Advances playback by `seconds`; fractions of a frame carry over to the next call.
  void Advance(float seconds);

 private:
  Mixer* _mixer;
  double _pendingFrames = 0.0;
};

// Adds a render-phase hook that advances a null output by each frame's unscaled delta.
HookId InstallNullAudio(Runtime& runtime, Mixer& mixer = Mixer::Default());

}  // namespace Engine::Audio
