// The desktop side of a run: the SDL window with its OpenGL context, the GL renderer, the
// window's input and the audio device; or, headless (asked for, or when no window can be
// opened), the null renderer and a scripted pointer, behind the same calls, so that the app has
// one path. Per frame the app calls PumpEvents() before Runtime::Frame; the render hook that
// Install() adds draws and presents the frame.
//
// The UI keeps the width it was laid out for (1080) and takes the window's shape: its height
// follows the window's aspect, and the window shows it scaled.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace Engine::Window {

struct WindowOptions {
  bool Headless = false;
  // Half the UI's portrait size, so that the window fits an ordinary desktop screen.
  int Width = 540;
  int Height = 960;
  std::string Title = "Lanternfold";
  bool Hidden = false;  // a window that is never shown (tests drawing off-screen)
  bool Audio = true;
  std::filesystem::path FontFile = Render::DefaultFontPath;
};

// The UI screen for a window of this size: the reference width, and the height of the window's
// aspect.
glm::ivec2 UiScreenSizeFor(glm::ivec2 windowSize);

// What the window has drawn: frames, the draws and triangles they took, and the real seconds
// from the end of the first to the end of the last, which give the frame rate a player saw.
struct DrawTally {
  int Frames = 0;
  std::int64_t DrawCalls = 0;
  std::int64_t Triangles = 0;
  int MaxDrawCalls = 0;
  std::int64_t MaxTriangles = 0;
  double Seconds = 0.0;

  void Add(const Render::FrameStats& frame, double secondsSincePrevious);
  double FramesPerSecond() const { return Seconds > 0.0 ? static_cast<double>(Frames - 1) / Seconds : 0.0; }
  double DrawCallsPerFrame() const { return Frames > 0 ? static_cast<double>(DrawCalls) / Frames : 0.0; }
  double TrianglesPerFrame() const { return Frames > 0 ? static_cast<double>(Triangles) / Frames : 0.0; }
};

class WindowSession {
 public:
  // Frames between two log lines of the window's drawing figures.
  static constexpr int TallyLogFrames = 600;

  WindowSession();
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Opens what the options ask for. False when a window was asked for but none could be opened
  // (no display, no OpenGL 3.3 or GLES 3.0; logged): the session is then headless and still
  // usable. The audio device is optional: without one the game plays silently.
  bool Open(const WindowOptions& options);
  void Close();
  bool IsHeadless() const { return _window == nullptr; }
  bool HasAudioDevice() const { return _audio.IsOpen(); }

  // Adds the Render-phase hook that draws each frame, writes screenshots asked for during the
  // frame and presents it. Once per runtime.
  HookId Install(Runtime& runtime);
  // Before each frame: the window's events (input, resizing, closing), then the pointer source
  // if one is set. False once the window has been asked to close.
  bool PumpEvents();
  // Draws and presents a frame now (the hook's work; tests call it without a runtime).
  void DrawFrame(float unscaledDelta);

  // Writes the last frame drawn as a PNG now; false (logged) headless or on failure.
  bool Screenshot(const std::filesystem::path& file);
  // Writes the frame being made (the screenshot key's request during a frame) once it is drawn.
  void RequestScreenshot(std::filesystem::path file);

  // A scripted pointer (the bot, scenario runs), applied after the window's own events, so it
  // wins over the mouse; null for none. Not owned.
  void SetPointerSource(Input::PointerSource* source) { _pointerSource = source; }
  // -1: as fast as the machine goes; otherwise the window waits to hold this rate. A vertical
  // sync count above 0 waits for the display instead.
  void SetFramePacing(int targetFrameRate, int vSyncCount);
  // Real seconds since the previous call (the first call: one 60th), for Runtime::Frame in a
  // window, where game time follows the clock.
  float RealDelta();

  const Input::Keyboard& Keys() const { return _input.Keys(); }
  Render::Renderer& GetRenderer() { return *_renderer; }
  glm::ivec2 GetDrawableSize() const;
  // Frames pumped so far: the number of the frame about to run.
  int FrameNumber() const { return _frame; }
  // Every frame drawn since the window opened (a headless session draws none).
  const DrawTally& Tally() const { return _tally; }

 private:
  bool OpenWindow(const WindowOptions& options);
  void UpdateMapping();
  void Pace();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _videoStarted = false;
  std::unique_ptr<Render::Renderer> _renderer;
  Audio::SdlAudioOutput _audio;
  Input::SdlInput _input;
  Input::PointerSource* _pointerSource = nullptr;
  std::vector<std::filesystem::path> _screenshotRequests;
  bool _quit = false;
  int _frame = 0;
  int _targetFrameRate = -1;
  int _vSyncCount = 0;
  std::uint64_t _lastPresent = 0;
  std::uint64_t _lastDelta = 0;
  std::uint64_t _lastDrawn = 0;
  DrawTally _tally;
  DrawTally _recent;  // since the last log line
};

}  // namespace Engine::Window
