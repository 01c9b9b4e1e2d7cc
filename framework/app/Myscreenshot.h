// A developer aid: when `HotKey` is pressed in a frame, saves a screenshot to
// "./Screenshot-{scaled time}.png". Key state and the screenshot writer come from outside
// (the input module and the renderer plug them in); without a writer the request is logged.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Modules::App {

class Myscreenshot : public Engine::CloneComponent<Myscreenshot> {
 public:
  // Whether the key with this code went down in the current frame.
  using KeyPressSource = std::function<bool(int key)>;
  using ScreenshotWriter = std::function<void(const std::string& file)>;

  static void SetKeyPressSource(KeyPressSource source);
  static void SetScreenshotWriter(ScreenshotWriter writer);
  // "./Screenshot-{0}.png" with {0} the time in the default number format.
  static std::string FileName(float scaledTime);

  int HotKey = 0;

  void Update() override;
  void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Modules::App

LF_TYPE_NAME(Modules::App::Myscreenshot, "Modules.App.Myscreenshot");
