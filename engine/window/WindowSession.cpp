// The window session: SDL window and context, the frame's drawing and presenting, events.
#include "engine/window/WindowSession.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Screen.h"

namespace Engine::Window {

namespace {

// Carries a frame from SDL events to the presented picture, and keeps a renderer in place whether
// or not a window exists. Opening builds the video subsystem, window, context and renderer in that
// order; a failed opening runs the ordinary closing path, which takes down whatever was built and
// leaves the null renderer. A resize changes the UI screen and then the pointer mapping that
// depends on it. Drawing renders, writes queued screenshots, swaps, waits and tallies. Pacing,
// drawing figures and the game's delta have separate timestamps, where zero means there is no
// earlier one.
struct ContextProfile {
  int Mask;
  int Major;
  int Minor;
  const char* Name;
};

// Desktop GL first; GLES where that is all there is (the shaders suit both).
constexpr ContextProfile Profiles[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
};

// Used by the first RealDelta call, which has no earlier counter value to subtract.
constexpr float FirstDelta = 1.0f / 60.0f;

// A software GL driver builds its scene in fresh heap memory every frame and frees it after. By
// default glibc gives the top of the heap back to the kernel once that much is free, and large
// blocks come straight from mmap, so every frame paid for the same pages again in page faults.
// Keeping the freed memory for the next frame costs only the peak the driver reaches anyway.
void KeepFrameMemory() {
#if defined(__GLIBC__)
  constexpr int Keep = 32 * 1024 * 1024;  // the largest mmap threshold glibc accepts
  // Setting this also stops glibc from adjusting its thresholds by itself. Blocks below 32 MiB
  // then come from the heap, and up to 64 MiB of free memory stays at its top. Both settings are
  // process-wide and outlast the window.
  mallopt(M_MMAP_THRESHOLD, Keep);
  mallopt(M_TRIM_THRESHOLD, 2 * Keep);
#endif
}

}  // namespace

// Scales the height by the window's aspect: 540x960 gives 1080 * 960 / 540 = 1920, and 1920x1080
// gives 607.5, rounded to 608.
glm::ivec2 UiScreenSizeFor(glm::ivec2 windowSize) {
  const int width = UI::Screen::DefaultWidth;
  // A window without area has no aspect, and a zero width would divide by zero below.
  if (windowSize.x <= 0 || windowSize.y <= 0) return {width, UI::Screen::DefaultHeight};
  const float height = static_cast<float>(width) * static_cast<float>(windowSize.y) / static_cast<float>(windowSize.x);
  // A very flat window could round to zero: 5000x1 gives 0.216, which is raised to 1.
  return {width, std::max(1, static_cast<int>(std::lround(height)))};
}

// The null renderer is there from construction, so _renderer can be dereferenced before Open is
// called.
WindowSession::WindowSession() : _renderer(std::make_unique<Render::NullRenderer>()) {}

WindowSession::~WindowSession() { Close(); }

// Starts from a closed state, so it can be called again on an open session. The pointer source and
// the pacing settings are kept.
bool WindowSession::Open(const WindowOptions& options) {
  Close();
  _quit = false;
  _frame = 0;
  if (options.Headless) return true;
  if (!OpenWindow(options)) {
    // OpenWindow can fail with the video subsystem, or even a window and context, already made.
    // Close tells from the members what there is to undo.
    Close();
    return false;
  }
  if (options.Audio) _audio.Open();  // logs and plays silently without a device
  return true;
}

bool WindowSession::OpenWindow(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(fmt::format("Window: no display ({}); running headless", SDL_GetError()));
    return false;
  }
  // Set only after the subsystem has started, so Close matches this start with one quit; SDL
  // counts the starts of a subsystem.
  _videoStarted = true;
  KeepFrameMemory();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  std::string failures;
  for (const ContextProfile& profile : Profiles) {
    // SDL reads these attributes when it creates the window and context, so they come first and
    // the window is made anew for each profile.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile.Mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile.Major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile.Minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth lives in the renderer's own frame buffer; the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                               options.Height, flags);
    if (_window == nullptr) {
      failures += fmt::format(" {}: {};", profile.Name, SDL_GetError());
      continue;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context != nullptr) break;
    failures += fmt::format(" {}: {};", profile.Name, SDL_GetError());
    SDL_DestroyWindow(_window);
    // Null after the loop means that no profile gave both a window and a context.
    _window = nullptr;
  }
  if (_window == nullptr) {
    Log::Warning(fmt::format("Window: no OpenGL context ({}); running headless", failures));
    return false;
  }
  SDL_GL_MakeCurrent(_window, _context);
  // The interval applies to the current context, so a count given to SetFramePacing before opening
  // takes effect only here.
  SDL_GL_SetSwapInterval(_vSyncCount > 0 ? 1 : 0);
  std::string error;
  std::unique_ptr<Render::Gl::GlRenderer> renderer = Render::Gl::GlRenderer::Create(error, options.FontFile);
  if (!renderer) {
    Log::Warning(fmt::format("Window: the renderer cannot run here ({}); running headless", error));
    return false;
  }
  _renderer = std::move(renderer);
  const glm::ivec2 uiSize = UiScreenSizeFor({options.Width, options.Height});
  UI::Screen::SetSize(uiSize.x, uiSize.y);
  // Must follow SetSize, because the mapping reads the UI screen's size.
  UpdateMapping();
  Log::Info(fmt::format("Window: {}x{} with {}", options.Width, options.Height,
                        reinterpret_cast<const char*>(glGetString(GL_VERSION))));
  return true;
}

// Each step checks what exists, so closing twice or after a partial opening is fine. The order
// matters: renderer, context, window, then the subsystem they rest on.
void WindowSession::Close() {
  _screenshotRequests.clear();
  _audio.Close();
  // GL objects go while their context is still current.
  _renderer = std::make_unique<Render::NullRenderer>();
  if (_context != nullptr) {
    SDL_GL_DeleteContext(_context);
    _context = nullptr;
  }
  if (_window != nullptr) {
    SDL_DestroyWindow(_window);
    _window = nullptr;
  }
  if (_videoStarted) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoStarted = false;
    // The last one out also lets SDL's own helpers (D-Bus among them) go.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  _input.ReleaseAll();
}

HookId WindowSession::Install(Runtime& runtime) {
  // The hook holds a plain pointer to this session, so the session must outlive the runtime's use
  // of it, or the hook must be removed by the returned id.
  return runtime.AddHook(FramePhase::Render, [this] { DrawFrame(Time::UnscaledDeltaTime()); });
}

void WindowSession::UpdateMapping() {
  if (_window == nullptr) return;
  int width = 0, height = 0;
  // Window coordinates, not drawable pixels: SDL reports the mouse in these, and the two differ on
  // high-density displays.
  SDL_GetWindowSize(_window, &width, &height);
  _input.SetMapping({static_cast<float>(width), static_cast<float>(height)}, UI::Screen::Size());
}

bool WindowSession::PumpEvents() {
  _input.BeginFrame();
  if (_window != nullptr) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) {
        _quit = true;
      } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const glm::ivec2 uiSize = UiScreenSizeFor({event.window.data1, event.window.data2});
        UI::Screen::SetSize(uiSize.x, uiSize.y);
        UpdateMapping();
      } else {
        _input.Handle(event);
      }
    }
  }
  // The source gets the number before it is advanced, so the first call after Open passes 0.
  if (_pointerSource != nullptr) Input::ApplyPointer(*_pointerSource, _frame);
  ++_frame;
  // Once set, _quit stays until the next Open, so later calls keep returning false.
  return !_quit;
}

glm::ivec2 WindowSession::GetDrawableSize() const {
  if (_window == nullptr) return glm::ivec2{0};
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return {width, height};
}

void WindowSession::DrawFrame(float unscaledDelta) {
  if (_window == nullptr) {
    // Headless requests still reach the null renderer, and clearing them keeps the queue from
    // growing.
    for (const auto& file : _screenshotRequests) _renderer->WriteScreenshot(file);
    _screenshotRequests.clear();
    return;
  }
  const glm::ivec2 size = GetDrawableSize();
  _renderer->DrawFrame(size, unscaledDelta);
  // After drawing and before the swap, so the file shows this frame.
  for (const auto& file : _screenshotRequests) _renderer->WriteScreenshot(file);
  _screenshotRequests.clear();
  _renderer->Present(size);
  SDL_GL_SwapWindow(_window);
  Pace();
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double since = _lastDrawn == 0 ? 0.0
                                       : static_cast<double>(now - _lastDrawn) /
                                             static_cast<double>(SDL_GetPerformanceFrequency());
  _lastDrawn = now;
  const Render::FrameStats stats = _renderer->LastFrameStats();
  _tally.Add(stats, since);
  // The first frame of a batch adds no time, since its interval began in the batch before. 600
  // frames thus span 599 intervals, which is why the rate divides Frames - 1 by the seconds: at 60
  // per second, 599 / 9.983.
  _recent.Add(stats, _recent.Frames == 0 ? 0.0 : since);
  if (_recent.Frames == TallyLogFrames) {
    Log::Info(fmt::format("Window: {} frames at {:.1f} fps, per frame {:.0f} draw calls and {:.0f} triangles "
                          "(at most {} and {})",
                          _recent.Frames, _recent.FramesPerSecond(), _recent.DrawCallsPerFrame(),
                          _recent.TrianglesPerFrame(), _recent.MaxDrawCalls, _recent.MaxTriangles));
    _recent = DrawTally{};
  }
}

void DrawTally::Add(const Render::FrameStats& frame, double secondsSincePrevious) {
  ++Frames;
  DrawCalls += frame.DrawCalls;
  Triangles += frame.Triangles;
  MaxDrawCalls = std::max(MaxDrawCalls, frame.DrawCalls);
  MaxTriangles = std::max(MaxTriangles, frame.Triangles);
  Seconds += secondsSincePrevious;
}

bool WindowSession::Screenshot(const std::filesystem::path& file) { return _renderer->WriteScreenshot(file); }

void WindowSession::RequestScreenshot(std::filesystem::path file) { _screenshotRequests.push_back(std::move(file)); }

void WindowSession::SetFramePacing(int targetFrameRate, int vSyncCount) {
  _targetFrameRate = targetFrameRate;
  // The target rate is already stored, so changing it alone still takes effect at the next Pace,
  // while an unchanged count costs no SDL call.
  if (vSyncCount == _vSyncCount) return;
  _vSyncCount = vSyncCount;
  if (_context != nullptr) SDL_GL_SetSwapInterval(_vSyncCount > 0 ? 1 : 0);
}

// Waits until one period after the last present. With 1,000,000 ticks a second and a target of 60
// the period is 16,666 ticks; at 10,000 ticks in, 6,666 remain, which is cut to a 6 ms delay.
void WindowSession::Pace() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (_vSyncCount <= 0 && _targetFrameRate > 0 && _lastPresent != 0) {
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(_targetFrameRate);
    const std::uint64_t due = _lastPresent + period;
    if (now < due) {
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
      now = SDL_GetPerformanceCounter();
    }
  }
  // The time reached, not the time due, so a late frame moves the schedule on and later frames do
  // not rush to catch up.
  _lastPresent = now;
}

float WindowSession::RealDelta() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // The difference is divided in double and narrowed last, which keeps short intervals precise.
  const float delta = _lastDelta == 0 ? FirstDelta
                                      : static_cast<float>(static_cast<double>(now - _lastDelta) /
                                                           static_cast<double>(SDL_GetPerformanceFrequency()));
  _lastDelta = now;
  return delta;
}

}  // namespace Engine::Window
