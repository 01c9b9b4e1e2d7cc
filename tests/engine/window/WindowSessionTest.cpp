// The window session. The headless case runs anywhere; the drawing cases need a display (Xvfb
// with Mesa will do) and skip themselves without one: they open a hidden window, draw a known
// scene and UI into the off-window frame and read the pixels back.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlShader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "engine/window/WindowSession.h"

namespace {

using Engine::GameObject;
using Engine::Window::WindowOptions;
using Engine::Window::WindowSession;

TEST(WindowSessionHeadless, DrawsNothingButStillFeedsTheScriptedPointer) {
  Engine::Log::SetConsoleEnabled(false);
  auto& events = Engine::UI::EventSystem::Current();
  // The event system is shared by the whole process, so it is reset here and again at the end.
  events.Reset();
  WindowSession session;
  WindowOptions options;
  options.Headless = true;
  ASSERT_TRUE(session.Open(options));
  EXPECT_TRUE(session.IsHeadless());
  EXPECT_TRUE(session.GetRenderer().IsNull());

  Engine::Input::ScriptedPointer script;
  script.Tap(1, {10, 20});
  session.SetPointerSource(&script);
  std::vector<bool> held;
  for (int frame = 0; frame < 3; ++frame) {
    // PumpEvents hands the script's pointer to the event system and Process takes it in, so the
    // state is read after both. The tap at 1 is held in the second pass, counted from zero, and
    // let go in the third.
    EXPECT_TRUE(session.PumpEvents());
    events.Process();
    held.push_back(events.IsPointerHeld());
    session.DrawFrame(1.0f / 60.0f);
  }
  EXPECT_EQ(held, (std::vector<bool>{false, true, false}));
  // Without a renderer there is no frame to save, so the call must fail and leave no file behind.
  EXPECT_FALSE(session.Screenshot("never-written.png"));
  EXPECT_FALSE(std::filesystem::exists("never-written.png"));
  events.Reset();
}

TEST(WindowSessionHeadless, AWindowThatCannotOpenLeavesAHeadlessSession) {
  Engine::Log::SetConsoleEnabled(false);
  // Nothing resets the counters here, so the test compares with the count before opening.
  const int warnings = Engine::Log::WarningCount();
  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  WindowSession session;
  // SDL takes its video driver from the environment, so an unknown name makes opening fail even
  // where there is a display. The variable is removed straight afterwards so that the drawing
  // tests get a real driver.
  EXPECT_FALSE(session.Open(WindowOptions{}));
  ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_GT(Engine::Log::WarningCount(), warnings);
  EXPECT_TRUE(session.IsHeadless());
  EXPECT_TRUE(session.GetRenderer().IsNull());
  // The failed session can still be run like a headless one: pumping asks to go on and drawing
  // does nothing harmful.
  EXPECT_TRUE(session.PumpEvents());
  session.DrawFrame(1.0f / 60.0f);
}

TEST(UiScreenSize, KeepsTheWidthAndTakesTheWindowsShape) {
  // The width is fixed at 1080 and the height follows the window's shape: 1080 * 960 / 540 = 1920.
  // A window of no size has no shape, so it gets the default.
  EXPECT_EQ(Engine::Window::UiScreenSizeFor({540, 960}), glm::ivec2(1080, 1920));
  EXPECT_EQ(Engine::Window::UiScreenSizeFor({1080, 1080}), glm::ivec2(1080, 1080));
  EXPECT_EQ(Engine::Window::UiScreenSizeFor({0, 0}), glm::ivec2(1080, 1920));
}

// Small, so that the software renderer is quick; the UI screen is then 1080 x 1920 at a quarter.
constexpr int Width = 270;
constexpr int Height = 480;

class WindowDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Either variable will do, for X11 or Wayland. Skipping ends SetUp here, but GoogleTest still
    // runs TearDown, which therefore has to cope with a null runtime and a session that was never
    // opened.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display: run under xvfb-run to draw";
    }
    Engine::Log::SetConsoleEnabled(false);
    Engine::UI::RegisterUiTypes();
    Engine::Render::RenderSettings::Reset();
    WindowOptions options;
    options.Width = Width;
    options.Height = Height;
    options.Hidden = true;
    options.Audio = false;
    ASSERT_TRUE(session.Open(options)) << "a display is set but no GL window opens";
    // Reading pixels back needs the GL renderer itself; with any other kind the cast gives null
    // and the next line stops the test.
    renderer = dynamic_cast<Engine::Render::Gl::GlRenderer*>(&session.GetRenderer());
    ASSERT_NE(renderer, nullptr);
    runtime = std::make_unique<Engine::Runtime>();
    Engine::UI::InstallUi(*runtime);
    session.Install(*runtime);
  }
  void TearDown() override {
    // The session is installed in the runtime, so the runtime goes first, while the window and its
    // renderer still exist.
    runtime.reset();
    session.Close();
    Engine::Render::RenderSettings::Reset();
    Engine::UI::Screen::SetSize(Engine::UI::Screen::DefaultWidth, Engine::UI::Screen::DefaultHeight);
  }

  // A red box two metres wide at the origin, seen from five metres back, lit head-on, on blue;
  // and a green square in the UI's lower-left corner.
  void BuildScene() {
    auto& look = Engine::Render::RenderSettings::Current();
    look.BackgroundColor = {0, 0, 1, 1};
    // The camera looks along +z from z = -5, so this light travels the same way and strikes the
    // face that the camera sees.
    look.LightDirection = {0, 0, 1};
    look.LightColor = {1, 1, 1, 1};
    // Black ambient light leaves the directional light as the box's one source of brightness.
    look.AmbientLight = {0, 0, 0, 1};
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    GameObject& box = scene.CreateRoot("Box");
    // The scaled box reaches from -1 to 1 on each axis, so its near face is four metres from the
    // camera.
    box.GetTransform().SetLocalScale(glm::vec3{2.0f});
    auto& mesh = box.AddComponent<Engine::Render::MeshRenderer>();
    mesh.SetColor({1, 0, 0, 1});
    GameObject& camera = scene.CreateRoot("Camera");
    camera.GetTransform().SetPosition({0, 0, -5});
    camera.AddComponent<Engine::Render::VirtualCamera>();

    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::UI::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>();
    GameObject& square = Engine::CreateChild(canvas.GetTransform(), "Square");
    Engine::UI::RectValues values;
    values.AnchorMin = values.AnchorMax = values.Pivot = glm::vec2(0.0f);
    values.SizeDelta = {200, 200};
    square.AddComponent<Engine::UI::RectTransform>().SetValues(values);
    square.AddComponent<Engine::UI::Image>().SetColor({0, 1, 0, 1});
  }
  // The pixel at (x, y) from the bottom-left of the last frame.
  glm::ivec4 Pixel(int x, int y) {
    const glm::ivec2 size = renderer->ReadFrame(pixels);
    // An ASSERT needs a function that returns void, so a wrong size is reported here without
    // stopping.
    EXPECT_EQ(size, glm::ivec2(Width, Height));
    // Rows are stored from the bottom up with four bytes per pixel: (10, 10) in a 270 wide frame
    // starts at (10 * 270 + 10) * 4 = 10840.
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return glm::ivec4{pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  WindowSession session;
  Engine::Render::Gl::GlRenderer* renderer = nullptr;
  std::unique_ptr<Engine::Runtime> runtime;
  std::vector<std::uint8_t> pixels;
};

TEST_F(WindowDrawing, DrawsTheSceneThenTheUiAndWritesAScreenshot) {
  EXPECT_EQ(Engine::UI::Screen::Size(), glm::vec2(1080, 1920));
  BuildScene();
  runtime->Frame(1.0f / 60.0f);
  const glm::ivec4 centre = Pixel(Width / 2, Height / 2);
  // The box's colour comes out of the lighting, so it gets some slack; the UI square and the
  // background are compared exactly.
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 40);
  EXPECT_LT(centre.b, 40);
  // The frame is a quarter of the UI screen, so the 200 unit square covers 50 pixels each way.
  EXPECT_EQ(Pixel(10, 10), glm::ivec4(0, 255, 0, 255));          // the UI square, over the scene
  EXPECT_EQ(Pixel(Width - 5, Height - 5), glm::ivec4(0, 0, 255, 255));  // the background

  // The process id keeps test runs going on at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("lf-window-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(session.Screenshot(file));
  int width = 0, height = 0, channels = 0;
  // This reads just the image's header, enough to show that a PNG of the right size was written.
  ASSERT_EQ(stbi_info(file.string().c_str(), &width, &height, &channels), 1);
  EXPECT_EQ(width, Width);
  EXPECT_EQ(height, Height);
  std::filesystem::remove(file);
}

TEST_F(WindowDrawing, FogSwallowsWhatLiesBeyondItsEnd) {
  BuildScene();
  auto& look = Engine::Render::RenderSettings::Current();
  look.Fog = true;
  look.FogColor = {1, 1, 0, 1};
  look.FogStartDistance = 0.0f;
  look.FogEndDistance = 2.0f;  // the box's face is four metres away
  runtime->Frame(1.0f / 60.0f);
  // Past the end distance the fog is complete, so the pixel is exactly the fog's yellow with none
  // of the red left.
  EXPECT_EQ(Pixel(Width / 2, Height / 2), glm::ivec4(255, 255, 0, 255));
  // look refers to the live settings, so the next frame draws the same scene without fog. The
  // green falling away shows that it came from the fog.
  look.Fog = false;
  runtime->Frame(1.0f / 60.0f);
  EXPECT_LT(Pixel(Width / 2, Height / 2).g, 40);
}

TEST_F(WindowDrawing, ABrokenShaderReportsItsStage) {
  std::string error;
  // The vertex source is a working one and the fragment source uses an undeclared name, so the
  // message has to name the fragment stage along with the program.
  const GLuint program = Engine::Render::Gl::BuildProgram("test", Engine::Render::Gl::Sources::UiVertex,
                                                          "void main() { undeclared = 1.0; }", error);
  EXPECT_EQ(program, 0u);
  EXPECT_NE(error.find("fragment"), std::string::npos) << error;
  EXPECT_NE(error.find("test"), std::string::npos) << error;
}

}  // namespace
