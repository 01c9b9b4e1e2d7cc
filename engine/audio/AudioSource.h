// A sound player on an object: one clip played with Play (restarting it, looping when Loop is
// set) and any number of fire-and-forget PlayOneShot sounds over it, up to MaxOneShots at once
// (a new one then replaces the one nearest its end). IsPlaying stays true while any of them
// sounds. Volume (0..1) and Mute apply to all at once, at the next mixed buffer; a muted source
// keeps playing silently. Playback runs in real time, whatever the game's time scale.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::Audio {

class Mixer;

class AudioSource : public CloneComponent<AudioSource, Component> {
 public:
  static constexpr std::size_t MaxOneShots = 8;

  AudioSource() = default;
  AudioSource(const AudioSource& other);  // a copy is silent until played
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  AudioClip* GetClip() const { return _clip.Get(); }
  void SetClip(AudioClip* clip) { _clip = clip; }  // the next Play uses it; what plays goes on
  float GetVolume() const;
  void SetVolume(float volume);
  bool GetLoop() const;
  void SetLoop(bool loop);
  bool GetMute() const;
  void SetMute(bool mute);

  // Plays the clip from its start (nothing without a clip, or on an object not in a running scene).
  void Play();
  // Silences the clip and every one-shot.
  void Stop();
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  bool IsPlaying() const;

  void VisitFields(FieldVisitor& v) override;

 private:
  friend class Mixer;
  struct Voice {
    SampleBuffer Samples;
    std::size_t Frame = 0;
    float Scale = 1.0f;
    bool Active = false;
  };
  bool CanPlay() const;
  bool AnyVoice() const;
  // With the mixer's lock held: mixes every voice into `out` (or only advances when it is empty).
  void Render(std::span<float> out, std::size_t frames);

  Ref<AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _mute = false;
  Voice _main;
  std::array<Voice, MaxOneShots> _oneShots{};
  bool _listed = false;
};

}  // namespace Engine::Audio

LF_TYPE_NAME(Engine::Audio::AudioSource, "Engine.AudioSource");
