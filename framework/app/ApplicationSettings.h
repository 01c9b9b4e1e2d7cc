// Application-wide display settings that scene objects set and the executable's frame pacing
// reads: the target frame rate (-1: as fast as the platform goes) and the vertical sync
// interval count (0: off).
#pragma once

namespace Modules::App {

struct ApplicationSettings {
  static inline int TargetFrameRate = -1;
  static inline int VSyncCount = 1;
};

}  // namespace Modules::App
