// Clip samples: tone synthesis and WAV decoding (SDL reads and converts the file).
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/content/ContentError.h"

namespace Engine::Audio {

namespace {

// Turns a clip's content fields into interleaved stereo samples at the mixer's rate. OnAfterLoad
// chooses the way: without a File it synthesises a mono tone and copies it into both channels,
// otherwise it decodes the WAV under the clip root, and either result ends in SetSamples. The root
// has to be set before clips load, since changing it later does not touch samples already made.
std::filesystem::path& ClipRoot() {
  static std::filesystem::path root = "content";
  return root;
}

// One period over phase 0..1, each starting at 0 and rising, as a sine does.
float Wave(Waveform shape, double phase) {
  switch (shape) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      if (phase < 0.25) return static_cast<float>(4.0 * phase);
      // Falls from 1 at phase 0.25 through 0 at 0.5 to -1 at 0.75, where the last branch takes
      // over and climbs back to 0.
      if (phase < 0.75) return static_cast<float>(2.0 - 4.0 * phase);
      return static_cast<float>(4.0 * phase - 4.0);
    // The jump from 1 to -1 sits at phase 0.5, so the period starts and ends at 0.
    case Waveform::Sawtooth: return static_cast<float>(phase < 0.5 ? 2.0 * phase : 2.0 * phase - 2.0);
  }
  return 0.0f;
}

std::vector<float> ToStereo(const std::vector<float>& mono) {
  std::vector<float> stereo(mono.size() * Channels);
  for (std::size_t i = 0; i < mono.size(); ++i) stereo[i * 2] = stereo[i * 2 + 1] = mono[i];
  return stereo;
}

}  // namespace

void SetClipRoot(std::filesystem::path root) { ClipRoot() = std::move(root); }
const std::filesystem::path& GetClipRoot() { return ClipRoot(); }

std::vector<float> AudioClip::SynthesizeTone(float frequency, float seconds, float volume, Waveform shape) {
  // A negative duration counts as zero and gives no samples; 0.1 seconds gives 4800 frames.
  const auto frames = static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(SampleRate)));
  std::vector<float> mono(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // The phase from the frame index, not accumulated, so long tones do not drift.
    const double cycles = static_cast<double>(frequency) * static_cast<double>(i) / SampleRate;
    // Taking off the floor leaves the phase in 0..1, for a negative frequency too: -0.25 cycles
    // becomes phase 0.75.
    mono[i] = volume * Wave(shape, cycles - std::floor(cycles));
  }
  return mono;
}

bool AudioClip::DecodeWav(const std::filesystem::path& path, std::vector<float>& out, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length) == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Channels, SampleRate) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return false;
  }
  // SDL converts in place in a buffer len_mult times the source size.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  // The bytes now live in the buffer, so SDL's copy can go before the conversion, and the failure
  // return below has nothing to free.
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  // When no conversion is needed the buffer still holds the file's own bytes; otherwise SDL
  // reports the converted size, which can be less than the buffer's.
  const std::size_t bytes = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : length;
  // The integer divisions drop an incomplete last frame: 20 bytes hold 5 floats, which are cut to
  // 4, or two stereo frames.
  out.resize(bytes / sizeof(float) / Channels * Channels);
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
  return true;
}

void AudioClip::SetSamples(std::vector<float> interleavedStereo) {
  // Puts a new buffer in place instead of writing into the old one, so a voice still holding the
  // old samples can play them out.
  _samples = std::make_shared<const std::vector<float>>(std::move(interleavedStereo));
}

void AudioClip::OnAfterLoad() {
  if (File.empty()) {
    SetSamples(ToStereo(SynthesizeTone(Frequency, Duration, Volume, Shape)));
    return;
  }
  const std::filesystem::path path = GetClipRoot() / File;
  std::vector<float> samples;
  std::string error;
  if (!DecodeWav(path, samples, error)) {
    throw Content::ContentError(fmt::format("audio clip \"{}\"", GetName()), "/fields/File",
                                fmt::format("a readable WAV file at {} ({})", path.generic_string(), error));
  }
  SetSamples(std::move(samples));
}

void AudioClip::VisitFields(FieldVisitor& v) {
  Asset::VisitFields(v);
  v.Field("File", File, Optional);
  v.Field("Frequency", Frequency, Optional);
  v.Field("Duration", Duration, Optional);
  v.Field("Volume", Volume, Optional);
  v.Field("Waveform", Shape, Optional);
}

std::string_view AudioClip::GetTypeName() const { return TypeName<AudioClip>(); }

}  // namespace Engine::Audio
