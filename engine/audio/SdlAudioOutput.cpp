// The SDL2 audio device.
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>
#include <span>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

namespace Engine::Audio {

namespace {
// Plays the mixer through an SDL device. Open starts the audio subsystem, opens the device and
// lets it run; from then on SDL calls Callback, which has the mixer fill the stream. SDL gets the
// mixer as a raw pointer, so the mixer must outlive the open device.
constexpr int BufferFrames = 1024;  // about 21 ms at 48 kHz
}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
  if (IsOpen()) return true;
  if (!_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      _error = SDL_GetError();
      Log::Warning("Audio: no audio device (" + _error + "); playing silently");
      return false;
    }
    _subsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = SampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Channels;
  want.samples = BufferFrames;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = _mixer;
  SDL_AudioSpec have{};
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (_device == 0) {
    _error = SDL_GetError();
    Log::Warning("Audio: could not open the audio device (" + _error + "); playing silently");
    // Gives the subsystem back, so a later Open starts from the beginning.
    Close();
    return false;
  }
  // SDL opens a device paused, and the callback asks for no sound until this call.
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (_device != 0) {
    // The device has to go before the subsystem it runs on.
    SDL_CloseAudioDevice(_device);
    _device = 0;
  }
  if (_subsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _subsystem = false;
  }
}

void SdlAudioOutput::Callback(void* userdata, std::uint8_t* stream, int length) {
  auto* mixer = static_cast<Mixer*>(userdata);
  // The device was opened without allowed changes, so the stream is float stereo, aligned for it.
  float* samples = reinterpret_cast<float*>(stream);
  // The length is in bytes: 1024 stereo frames arrive as 8192 bytes, which are 2048 floats.
  mixer->Mix(std::span<float>(samples, static_cast<std::size_t>(length) / sizeof(float)));
}

}  // namespace Engine::Audio
