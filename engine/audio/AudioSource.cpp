// Audio sources: what plays on them, guarded by the mixer's lock since the mixer reads it from
// the audio thread.
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"

namespace Engine::Audio {

// Holds the clip voice and the one-shot voices of one object and feeds them to the mixer. Play and
// PlayOneShot fill a voice and list the source with the mixer, which calls Render on listed
// sources and drops a source once none of its voices is active. Calls that touch the voices take
// the mixer's lock, a plain mutex that must not be taken twice, so code already holding it reads
// the fields and AnyVoice, not the public getters. A copy takes over the clip and settings but no
// voices.
AudioSource::AudioSource(const AudioSource& other)
    : CloneComponent(other), _clip(other._clip), _volume(other.GetVolume()), _loop(other.GetLoop()),
      _mute(other.GetMute()) {}

AudioSource::~AudioSource() {
  Mixer& mixer = Mixer::Default();
  const std::lock_guard guard(mixer._lock);
  // The mixer lists sources by raw pointer, so this one has to leave the list before its voices
  // are destroyed. Holding the lock keeps that from happening in the middle of a mix.
  mixer.Remove(*this);
}

void AudioSource::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  v.Field("Clip", _clip, Optional);
  v.Field("Volume", _volume, Optional);
  v.Field("Loop", _loop, Optional);
  v.Field("Mute", _mute, Optional);
  // Visiting can write the field directly, past the clamp in SetVolume.
  _volume = std::clamp(_volume, 0.0f, 1.0f);
}

float AudioSource::GetVolume() const {
  const std::lock_guard guard(Mixer::Default()._lock);
  return _volume;
}
void AudioSource::SetVolume(float volume) {
  const std::lock_guard guard(Mixer::Default()._lock);
  _volume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioSource::GetLoop() const {
  const std::lock_guard guard(Mixer::Default()._lock);
  return _loop;
}
void AudioSource::SetLoop(bool loop) {
  const std::lock_guard guard(Mixer::Default()._lock);
  _loop = loop;
}
bool AudioSource::GetMute() const {
  const std::lock_guard guard(Mixer::Default()._lock);
  return _mute;
}
void AudioSource::SetMute(bool mute) {
  const std::lock_guard guard(Mixer::Default()._lock);
  _mute = mute;
}

bool AudioSource::CanPlay() const {
  const GameObject* object = GetGameObject();
  if (object != nullptr && object->IsActiveInHierarchy() && SceneRuntime::IsLive(*object)) return true;
  Log::Warning(fmt::format("Audio source on \"{}\" cannot play: its object is not active in a running scene",
                           object != nullptr ? object->GetName() : GetName()));
  return false;
}

void AudioSource::Play() {
  const AudioClip* clip = _clip.Get();
  // The clip is tested first, so a source without one stays silent without logging a warning.
  if (clip == nullptr || !CanPlay()) return;
  Mixer& mixer = Mixer::Default();
  const std::lock_guard guard(mixer._lock);
  // The voice holds its own share of the samples, so a later SetClip does not disturb it. A clip
  // with no frames leaves the voice inactive, which still ends whatever the main voice was
  // playing.
  _main = Voice{clip->GetSamples(), 0, 1.0f, clip->GetFrameCount() > 0};
  if (_main.Active) mixer.Add(*this);
}

void AudioSource::Stop() {
  Mixer& mixer = Mixer::Default();
  const std::lock_guard guard(mixer._lock);
  _main = Voice{};
  _oneShots.fill(Voice{});
  mixer.Remove(*this);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (clip == nullptr || clip->GetFrameCount() == 0 || !CanPlay()) return;
  Mixer& mixer = Mixer::Default();
  const std::lock_guard guard(mixer._lock);
  // A free slot, else the sound with the least left to play.
  Voice* slot = &_oneShots[0];
  // An idle voice ends the search before its samples are read, as they are null. With all slots
  // busy and, say, 4800, 1200 and 9600 frames left in the first three and more in the rest, the
  // second is replaced; on a tie the earlier slot is.
  for (Voice& voice : _oneShots) {
    if (!voice.Active) {
      slot = &voice;
      break;
    }
    const auto left = [](const Voice& v) { return v.Samples->size() / Channels - v.Frame; };
    if (left(voice) < left(*slot)) slot = &voice;
  }
  *slot = Voice{clip->GetSamples(), 0, std::max(0.0f, volumeScale), true};
  mixer.Add(*this);
}

bool AudioSource::IsPlaying() const {
  const std::lock_guard guard(Mixer::Default()._lock);
  return AnyVoice();
}

bool AudioSource::AnyVoice() const {
  return _main.Active || std::any_of(_oneShots.begin(), _oneShots.end(), [](const Voice& v) { return v.Active; });
}

void AudioSource::Render(std::span<float> out, std::size_t frames) {
  const float gain = _mute ? 0.0f : _volume;
  const auto mix = [&](Voice& voice, bool loop) {
    if (!voice.Active) return;
    // Silent voices only move on.
    const float voiceGain = gain * voice.Scale;
    // The voice's position is passed by reference and moves on even when the output span is empty,
    // so a muted sound ends when an audible one would.
    voice.Active = MixVoice(*voice.Samples, voice.Frame, loop, voiceGain, voiceGain > 0.0f ? out : std::span<float>{},
                            frames);
    // Lets go of the samples as soon as the voice ends, so an idle source does not keep them in
    // memory.
    if (!voice.Active) voice.Samples.reset();
  };
  // The loop setting reaches the main voice only; a one-shot on a looping source still ends.
  mix(_main, _loop);
  for (Voice& voice : _oneShots) mix(voice, false);
}

}  // namespace Engine::Audio
