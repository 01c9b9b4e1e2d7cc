// A sound the content names: either a WAV file under the content root ("File", converted at
// load to the mixer's format) or a tone synthesised at load ("Frequency", "Duration", "Volume",
// "Waveform"), so that the game is audible without recorded sounds. Samples are kept as
// interleaved stereo floats at the mixer's rate and shared with the voices playing them, so a
// voice never outlives the data it reads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::Audio {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

}  // namespace Engine::Audio

template <>
struct Engine::EnumNames<Engine::Audio::Waveform> {
  static constexpr EnumValue Values[] = {{"Sine", 0}, {"Square", 1}, {"Triangle", 2}, {"Sawtooth", 3}};
};

namespace Engine::Audio {

using SampleBuffer = std::shared_ptr<const std::vector<float>>;

// Where clip files are looked up (the app sets its --content directory; default "content").
void SetClipRoot(std::filesystem::path root);
const std::filesystem::path& GetClipRoot();

class AudioClip : public Asset {
 public:
  std::string File;  // relative to the clip root; empty for a tone
  float Frequency = 440.0f;
  float Duration = 0.1f;  // seconds
  float Volume = 1.0f;    // the tone's peak amplitude
  Waveform Shape = Waveform::Sine;  // "Waveform" in content

  // One channel of a tone, at the mixer's rate (the first sample is the waveform at phase 0).
  static std::vector<float> SynthesizeTone(float frequency, float seconds, float volume, Waveform shape);
  // A WAV file converted to interleaved stereo floats at the mixer's rate; false with a reason.
  static bool DecodeWav(const std::filesystem::path& path, std::vector<float>& out, std::string& error);

  // Interleaved stereo frames at SampleRate.
  void SetSamples(std::vector<float> interleavedStereo);
  // Makes the samples from File or the tone fields; a broken file raises a ContentError.
  void OnAfterLoad() override;

  const SampleBuffer& GetSamples() const { return _samples; }
  std::size_t GetFrameCount() const { return _samples ? _samples->size() / Channels : 0; }
  float GetLength() const { return static_cast<float>(GetFrameCount()) / static_cast<float>(SampleRate); }

  void VisitFields(FieldVisitor& v) override;
  std::string_view GetTypeName() const override;

 private:
  SampleBuffer _samples;
};

}  // namespace Engine::Audio

LF_TYPE_NAME(Engine::Audio::AudioClip, "Engine.AudioClip");
