// The headless audio back end.
#include "engine/audio/NullAudioOutput.h"

#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Time.h"

namespace Engine::Audio {

// Stands in for a device by turning elapsed seconds into whole mixer frames, called from a
// render-phase hook. The fraction left over is kept: calls worth 1.5 frames each move playback by
// 1, then 2.
void NullAudioOutput::Advance(float seconds) {
  // Written as a negated test so that NaN is turned away too; it would otherwise stay in the
  // carried fraction.
  if (!(seconds > 0.0f)) return;
  _pendingFrames += static_cast<double>(seconds) * SampleRate;
  const double whole = std::floor(_pendingFrames);
  _pendingFrames -= whole;
  _mixer->Advance(static_cast<std::size_t>(whole));
}

HookId InstallNullAudio(Runtime& runtime, Mixer& mixer) {
  return runtime.AddHook(FramePhase::Render,
                         [output = NullAudioOutput(mixer)]() mutable { output.Advance(Time::UnscaledDeltaTime()); });
}

}  // namespace Engine::Audio
