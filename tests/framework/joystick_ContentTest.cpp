// The joystick and the touch input as the game's content has them: the tuning asset read
// through its field names, the input provider asset, and the stick panel of the gameplay screen
// laid out so that the stick appears under the finger.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/Registration.h"
#include "framework/joystick/Components.h"
#include "framework/joystick/JoysitckPanelDrawer.h"
#include "framework/joystick/JoystickConfig.h"
#include "framework/joystick/JoystickPanel.h"
#include "framework/joystick/JoystickSystem.h"
#include "framework/joystick/Registration.h"
#include "framework/states/Components.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/uicore/Registration.h"
#include "tests/framework/input_Fixture.h"

namespace InputTests {
namespace {

namespace fs = std::filesystem;
using Modules::Joystick::AxisOptions;
using Modules::Joystick::JoystickConfig;

// A missing or unreadable file gives the parser an empty stream, and it throws, so the test fails
// here instead of comparing against nothing.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Loads the game's real content through a temporary root that holds just the files a test puts
// there, so LoadAll needs no types other than those registered in SetUp.
class JoystickContent : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    std::string pattern = (fs::temp_directory_path() / "lf-joystick-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so the path is taken from pattern only after
    // the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    // The loader finds types by the names used in the content, so these registrations must come
    // before any LoadAll.
    Modules::UICore::RegisterUICoreTypes();
    Modules::UserInput::RegisterUserInputTypes();
    Modules::Joystick::RegisterJoystickTypes();
  }
  void TearDown() override {
    // Loaded templates sit in a static store and would otherwise still be there for the next test.
    Engine::Templates::Clear();
    fs::remove_all(_root);
    InputFixture::TearDown();
  }

  static fs::path Content() { return fs::path(LF_SOURCE_DIR) / "content"; }
  // Keeps the relative path, because the asset id follows from it: config/joystick.json is later
  // fetched as config/joystick.
  void Copy(const std::string& path) {
    fs::create_directories((_root / path).parent_path());
    fs::copy_file(Content() / path, _root / path);
  }
  void Write(const std::string& path, const nlohmann::json& json) {
    fs::create_directories((_root / path).parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a loader opens it.
    std::ofstream(_root / path) << json.dump(2);
  }

  // The gameplay screen reduced to its root and its stick panel, so that the rest of the HUD
  // (and the game types it names) stays out of this test.
  void WriteStickScreen() {
    const nlohmann::json screen = ReadJson(Content() / "templates/screens/gameplay.json");
    // The root keeps its name because the extensions refer to their objects by a path that begins
    // with it.
    nlohmann::json root = {{"name", screen["root"]["name"]}, {"children", nlohmann::json::array()}};
    // The order matters: the loop below adds the extensions to element 1, the screen component.
    root["components"] = {
        {{"type", "Engine.UI.RectTransform"}},
        {{"type", "Modules.UICore.ECSUIScreen"}, {"fields", {{"_extensions", nlohmann::json::array()}}}}};
    for (const auto& component : screen["root"]["components"]) {
      if (component["type"] != "Modules.UICore.ECSUIScreen") continue;
      // With a root named Root the prefix is Root/Joystick, which matches the panel itself and
      // objects below it, such as Root/Joystick/Frame. An extension without an object path reads
      // as empty and is dropped.
      const std::string stick = screen["root"]["name"].get<std::string>() + "/Joystick";
      for (const auto& extension : component["fields"]["_extensions"]) {
        if (extension.value("object", "").starts_with(stick)) {
          root["components"][1]["fields"]["_extensions"].push_back(extension);
        }
      }
    }
    for (const auto& child : screen["root"]["children"]) {
      if (child["name"] == "Joystick") root["children"].push_back(child);
    }
    // Fails when the panel is renamed in the content or appears twice.
    ASSERT_EQ(root["children"].size(), 1u) << "the gameplay screen holds the stick panel";
    // Written under the original path, so the reduced screen loads under the id of the real one.
    Write("templates/screens/gameplay.json", {{"kind", "template"}, {"root", root}});
  }

  fs::path _root;
};

TEST_F(JoystickContent, TheTuningAssetAndTheInputProviderLoad) {
  Copy("config/joystick.json");
  Copy("providers/input.json");
  Engine::Content::Loader loader(_root);
  loader.LoadAll();

  const auto& config = loader.GetAsset<JoystickConfig>("config/joystick");
  const nlohmann::json fields = ReadJson(Content() / "config/joystick.json")["fields"];
  // The expected values come from the content file, so retuning the joystick does not break the
  // test. Where the file omits a field, the second argument is the default that the loaded config
  // must have.
  EXPECT_FLOAT_EQ(config.HandleRange, fields.value("HandleRange", 1.0f));
  EXPECT_FLOAT_EQ(config.DeadZone, fields.value("DeadZone", 0.0f));
  EXPECT_FLOAT_EQ(config.Radius, fields.value("Radius", 128.0f));
  EXPECT_FLOAT_EQ(config.MoveThreshold, fields.value("MoveThreshold", 0.0f));
  EXPECT_EQ(config.isDynamic, fields.value("isDynamic", false));
  EXPECT_EQ(config.SnapX, fields.value("SnapX", false));
  EXPECT_EQ(config.SnapY, fields.value("SnapY", false));
  EXPECT_GT(config.Radius, 0.0f) << "a drag is measured in radii";
  // A missing or different value counts as Both.
  const std::string axes = fields.value("axisOptions", "Both");
  EXPECT_EQ(config.axisOptions, axes == "Horizontal" ? AxisOptions::Horizontal
                                : axes == "Vertical" ? AxisOptions::Vertical
                                                     : AxisOptions::Both);

  auto& input = loader.GetAsset<Modules::UserInput::UserInputSystems>("providers/input");
  Systems main(world);
  Systems endFrame(world, "EndFrame");
  // The group takes the asset's own name, which differs from the id it is loaded by.
  EXPECT_EQ(input.GetSystems(world, endFrame, main)->GetName(), "UserInputSystems");
}

TEST_F(JoystickContent, TheGameplayScreensStickAppearsUnderTheFingerInPlay) {
  Copy("config/joystick.json");
  WriteStickScreen();
  Engine::Content::Loader loader(_root);
  loader.LoadAll();
  auto& config = loader.GetAsset<JoystickConfig>("config/joystick");
  // The drawer is added after the joystick system, so a press shows on the panel in the frame it
  // is made.
  InputFixture::Build([&](Systems& main) {
    main.Add<Modules::Joystick::JoystickSystem>(&config);
    main.Add<Modules::Joystick::JoysitckPanelDrawer>(&config);
  });

  Engine::GameObject& canvas = Scene().CreateRoot("UIRoot");
  canvas.AddComponent<Engine::UI::RectTransform>();
  canvas.AddComponent<Engine::UI::Canvas>();
  const Engine::GameObject* original = Engine::Templates::Find("templates/screens/gameplay");
  ASSERT_NE(original, nullptr);
  // The copy is placed under the canvas for layout, and the stored template stays as it was
  // loaded.
  Engine::GameObject& copy = Engine::Instantiate(*original, &canvas.GetTransform());
  const auto screen = world.NewEntity();
  // Initialising the screen runs its extensions, and one of them puts the JoystickPanelView on the
  // screen's entity. If the reduced screen had lost that extension, the next check would fail.
  copy.GetComponent<Modules::UICore::ECSUIScreen>()->Init(world, screen, 1, 0);

  auto& views = world.GetPool<Modules::Joystick::JoystickPanelView>();
  ASSERT_TRUE(views.Has(screen));
  Modules::Joystick::JoystickPanel* panel = views.Get(screen).View.Get();
  ASSERT_NE(panel, nullptr);
  // These three references are wired in the content, and the checks below follow each of them.
  ASSERT_TRUE(panel->JoystickBody && panel->Frame && panel->Handle);
  EXPECT_FALSE(panel->JoystickBody->IsActiveSelf()) << "hidden until the first press in play";

  // Play starts only now, after the hidden state was checked; the stick needs both this state and
  // a press to appear.
  world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity());
  const glm::vec2 finger{300, 500};
  Frame(true, finger);
  EXPECT_TRUE(panel->JoystickBody->IsActiveSelf());
  // The pivot of the laid-out frame must sit on the finger, here (300, 500), within rounding.
  const glm::vec2 frame = panel->Frame->GetFrame().Pivot;
  EXPECT_NEAR(frame.x, finger.x, 1e-3f);
  EXPECT_NEAR(frame.y, finger.y, 1e-3f);
  // One radius to the right is full deflection. With a HandleRange of 1 and a Radius of 128, the
  // handle's x would be 300 + 128 = 428, and its y would stay at 500.
  Frame(true, finger + glm::vec2(config.Radius, 0));
  const glm::vec2 handle = panel->Handle->GetFrame().Pivot;
  EXPECT_NEAR(handle.x, finger.x + config.HandleRange * config.Radius, 1e-3f) << "the handle at the edge of its travel";
  EXPECT_NEAR(handle.y, finger.y, 1e-3f);
  Frame(false, finger);
  EXPECT_FALSE(panel->JoystickBody->IsActiveSelf());
}

}  // namespace
}  // namespace InputTests
