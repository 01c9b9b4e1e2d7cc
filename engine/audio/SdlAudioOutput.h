// The audio device of a window session: SDL's audio callback pulls each buffer from the mixer
// on SDL's audio thread. Opened only where there is a window; headless runs use NullAudioOutput.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/Mixer.h"

namespace Engine::Audio {

class SdlAudioOutput {
 public:
  explicit SdlAudioOutput(Mixer& mixer = Mixer::Default()) : _mixer(&mixer) {}
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device as 48 kHz float stereo (SDL converts if the device differs) and
  // starts it. False, with the reason logged and kept, when there is no usable device.
  bool Open();
  void Close();
  bool IsOpen() const { return _device != 0; }
  const std::string& GetError() const { return _error; }

 private:
  static void Callback(void* userdata, std::uint8_t* stream, int length);

  Mixer* _mixer;
  std::uint32_t _device = 0;
  bool _subsystem = false;
  std::string _error;
};

}  // namespace Engine::Audio
