// Sound: synthesised tones, the mixer's output (values, volume, mute, sums and clamping, 16-bit),
// playback ending on time headless, one-shots, WAV clips from content, and the SDL device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace {

using namespace Engine::Audio;

// Checks sound by comparing samples and playing states, without needing a real device. Tone builds
// clips in memory, Source puts a speaker in the active scene, and the tests then pull output
// straight from the default mixer or let the runtime's frames move playback on through the null
// output. Mixing also advances playback, so the order and size of the calls decide which sample
// comes next. Clips are passed as raw pointers and stay owned by the test.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    runtime = std::make_unique<Engine::Runtime>();
    InstallNullAudio(*runtime);
  }
  void TearDown() override { runtime.reset(); }

  // A clip of a tone, as content would synthesise it.
  std::unique_ptr<AudioClip> Tone(float frequency, float seconds, float volume, Waveform shape = Waveform::Sine) {
    auto clip = std::make_unique<AudioClip>();
    clip->Frequency = frequency;
    clip->Duration = seconds;
    clip->Volume = volume;
    clip->Shape = shape;
    // Called by hand, since no loader is involved here; the fields must be set first, as the
    // samples are made from them.
    clip->OnAfterLoad();
    return clip;
  }
  AudioSource& Source(AudioClip* clip) {
    auto& source = Engine::SceneManager::GetActiveScene().CreateRoot("Speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
  }
  std::vector<float> MixFrames(std::size_t frames) {
    // Samples are interleaved, so a frame takes one float per channel.
    std::vector<float> out(frames * Channels);
    Mixer::Default().Mix(out);
    return out;
  }

  std::unique_ptr<Engine::Runtime> runtime;
};

TEST(AudioClip, TonesStartAtPhaseZeroWithTheirVolume) {
  const std::vector<float> sine = AudioClip::SynthesizeTone(1000.0f, 0.01f, 0.5f, Waveform::Sine);
  ASSERT_EQ(sine.size(), 480u);  // 10 ms at 48 kHz
  // At 1000 Hz a period is 48 samples: 12 is the peak, 24 the zero crossing, and 100 lies four
  // samples into the third period.
  for (std::size_t i : {0u, 1u, 12u, 24u, 100u}) {
    EXPECT_NEAR(sine[i], 0.5f * std::sin(2.0 * std::numbers::pi * 1000.0 * static_cast<double>(i) / 48000.0), 1e-6)
        << i;
  }
  const std::vector<float> square = AudioClip::SynthesizeTone(1000.0f, 0.001f, 0.25f, Waveform::Square);
  EXPECT_EQ(square[0], 0.25f);
  EXPECT_EQ(square[23], 0.25f);
  EXPECT_EQ(square[24], -0.25f);  // half a 48-sample period
  const std::vector<float> triangle = AudioClip::SynthesizeTone(1000.0f, 0.001f, 1.0f, Waveform::Triangle);
  EXPECT_EQ(triangle[0], 0.0f);
  // A quarter of the 48-sample period is the top and three quarters, at 36, the bottom.
  EXPECT_FLOAT_EQ(triangle[12], 1.0f);
  EXPECT_FLOAT_EQ(triangle[36], -1.0f);
}

TEST_F(AudioTest, MixerOutputFollowsVolumeMuteAndSums) {
  auto clip = Tone(1000.0f, 0.1f, 0.8f);
  const std::vector<float>& samples = *clip->GetSamples();
  AudioSource& source = Source(clip.get());
  source.SetVolume(0.5f);
  source.Play();
  std::vector<float> out = MixFrames(64);
  for (std::size_t i = 0; i < 64; ++i) {
    // The clip's own samples are stereo too, so i * 2 is the left channel of frame i on both
    // sides.
    EXPECT_FLOAT_EQ(out[i * 2], samples[i * 2] * 0.5f) << i;
    EXPECT_FLOAT_EQ(out[i * 2 + 1], out[i * 2]) << i;
  }

  // Muted, the next frames are silent but playback moves on under them.
  source.SetMute(true);
  out = MixFrames(64);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
  source.SetMute(false);
  out = MixFrames(1);
  // 64 frames were heard and 64 passed muted, so the next one is frame 128. It lies 32 samples
  // into a period, where the sine is not zero, so silence would not pass.
  EXPECT_FLOAT_EQ(out[0], samples[128 * 2] * 0.5f);

  // Two loud sources sum and clamp at full scale, in float and in 16-bit.
  auto loud = Tone(10.0f, 0.1f, 1.0f, Waveform::Square);
  // At 10 Hz half a period is 2400 frames, so the square stays at +1 for the few frames mixed
  // here.
  source.SetClip(loud.get());
  source.SetVolume(1.0f);
  source.Play();
  AudioSource& other = Source(loud.get());
  other.SetVolume(0.25f);
  other.Play();
  out = MixFrames(2);
  // The sum is 1.0 + 0.25 = 1.25 before clamping.
  EXPECT_EQ(out[0], 1.0f);
  std::vector<std::int16_t> pcm(4);
  // Only one source is left for the 16-bit check, so the expected value comes from its volume
  // alone and not from the clamp.
  other.Stop();
  source.SetVolume(0.5f);
  Mixer::Default().Mix(pcm);
  EXPECT_EQ(pcm[0], 16384);  // round(0.5 × 32767)
  EXPECT_EQ(pcm[1], 16384);
}

TEST_F(AudioTest, PlaybackEndsOnTimeHeadlessWhateverTheTimeScale) {
  auto clip = Tone(440.0f, 0.1f, 1.0f);  // 4800 frames: six frames of 800
  AudioSource& source = Source(clip.get());
  AudioSource& looping = Source(clip.get());
  looping.SetLoop(true);
  Engine::Time::SetTimeScale(0.0f);  // sound runs in real time
  source.Play();
  looping.Play();
  // Five frames play 4000 of the clip's 4800 sample frames; the sixth reaches the end exactly.
  for (int i = 0; i < 5; ++i) runtime->Frame(1.0f / 60.0f);
  EXPECT_TRUE(source.IsPlaying());
  runtime->Frame(1.0f / 60.0f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
  EXPECT_EQ(Mixer::Default().PlayingSourceCount(), 0u);
  // The time scale is set through a static call, so it is put back by hand for whatever runs next.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, OneShotsOverlapAndStopTogether) {
  auto shortClip = Tone(440.0f, 0.05f, 0.5f);
  auto longClip = Tone(220.0f, 0.2f, 0.5f);
  AudioSource& source = Source(nullptr);
  source.Play();  // no clip: nothing
  EXPECT_FALSE(source.IsPlaying());
  // One-shots bring their own clip, so they play although the source has none.
  source.PlayOneShot(longClip.get());
  source.PlayOneShot(shortClip.get(), 0.5f);
  std::vector<float> out = MixFrames(1);
  EXPECT_FLOAT_EQ(out[0], (*longClip->GetSamples())[0] + (*shortClip->GetSamples())[0] * 0.5f);
  // With the frame mixed above, 2401 frames have passed: beyond the short clip's 2400 but well
  // inside the long one's 9600, which keeps the source playing.
  Mixer::Default().Advance(2400);  // the short one is over
  EXPECT_TRUE(source.IsPlaying());
  // This brings the total to 9601 frames, just past the end of the long clip.
  Mixer::Default().Advance(2400 * 3);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(longClip.get());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  // Not on a running object: a warning, no sound.
  auto detached = Engine::CreateDetached("Template");
  auto& unplayable = detached->AddComponent<AudioSource>();
  Engine::Log::ResetCounters();
  unplayable.PlayOneShot(longClip.get());
  EXPECT_FALSE(unplayable.IsPlaying());
  EXPECT_EQ(Engine::Log::WarningCount(), 1);
}

// A 16-bit mono WAV file at 24 kHz, which loading converts to stereo at 48 kHz.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  // Both helpers write the integer's bytes as they lie in memory, which matches the little-endian
  // WAV format on a little-endian host.
  const auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream f(path, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
  // data header make 36, plus the samples.
  u32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  u32(f, 16);
  u16(f, 1);  // PCM
  u16(f, 1);  // mono
  u32(f, 24000);
  // Bytes per second, 24000 samples of 2 bytes each, and not a sample rate.
  u32(f, 48000);
  // Bytes per frame, then bits per sample; both must change together with the sample type.
  u16(f, 2);
  u16(f, 16);
  f.write("data", 4);
  u32(f, bytes);
  f.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
}

TEST(AudioClipContent, WavAndToneClipsLoadAndABadFileNamesTheField) {
  Engine::Log::SetConsoleEnabled(false);
  RegisterAudioTypes();
  const auto root = std::filesystem::temp_directory_path() / ("lf-audio-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "audio");
  WriteWav(root / "audio/click.wav", std::vector<std::int16_t>(2400, 16384));  // 0.1 s at half scale
  std::ofstream(root / "audio/click.json") << R"({"kind": "asset", "type": "Engine.AudioClip",
      "fields": {"File": "audio/click.wav"}})";
  std::ofstream(root / "audio/beep.json") << R"({"kind": "asset", "type": "Engine.AudioClip",
      "fields": {"Frequency": 880, "Duration": 0.25, "Volume": 0.3, "Waveform": "Square"}})";
  // The clip's File is given relative to this root, so it has to be set before anything loads.
  SetClipRoot(root);
  {
    Engine::Content::Loader loader(root);
    loader.LoadAll();
    const auto& click = loader.GetAsset<AudioClip>("audio/click");
    EXPECT_NEAR(click.GetLength(), 0.1f, 1e-3f);
    // Index 200 below is the left sample of frame 100, so there must be more than 100 frames.
    ASSERT_GT(click.GetFrameCount(), 100u);
    EXPECT_NEAR((*click.GetSamples())[200], 0.5f, 1e-3f);  // away from the converter's edges
    const auto& beep = loader.GetAsset<AudioClip>("audio/beep");
    // 0.25 s at 48 kHz.
    EXPECT_EQ(beep.GetFrameCount(), 12000u);
    // A square wave starts at its full volume, here 0.3.
    EXPECT_FLOAT_EQ((*beep.GetSamples())[0], 0.3f);
  }

  // Overwrites only the click asset, so the error below can come from nothing but its absent sound
  // file.
  std::ofstream(root / "audio/click.json") << R"({"kind": "asset", "type": "Engine.AudioClip",
      "fields": {"File": "audio/missing.wav"}})";
  try {
    Engine::Content::Loader(root).LoadAll();
    ADD_FAILURE() << "loaded";
  } catch (const Engine::Content::ContentError& error) {
    EXPECT_EQ(error.Path(), "/fields/File");
    EXPECT_NE(error.Expected().find("missing.wav"), std::string::npos);
  }
  // The clip root, templates and scenes are shared by the whole process and this test has no
  // fixture, so it resets them itself.
  SetClipRoot("content");
  Engine::Templates::Clear();
  Engine::SceneManager::ClearRegisteredScenes();
  std::filesystem::remove_all(root);
}

TEST(SdlAudioOutput, OpensAndClosesOnTheDummyDriver) {
  Engine::Log::SetConsoleEnabled(false);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput output;
  // A machine without a usable driver skips the test, so the checks below run only on an opened
  // device.
  if (!output.Open()) GTEST_SKIP() << "no SDL audio driver here: " << output.GetError();
  EXPECT_TRUE(output.IsOpen());
  output.Close();
  EXPECT_FALSE(output.IsOpen());
}

}  // namespace
