// The screenshot key.
#include "framework/app/Myscreenshot.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Modules::App {

namespace {
// Polls a plugged-in key source on each update and hands a file name made from the scaled time to
// a plugged-in writer. Both functions are statics shared by all instances and built on first use,
// so they can be set before any component exists.
Myscreenshot::KeyPressSource& KeySource() {
  static Myscreenshot::KeyPressSource source;
  return source;
}
Myscreenshot::ScreenshotWriter& Writer() {
  static Myscreenshot::ScreenshotWriter writer;
  return writer;
}
}  // namespace

void Myscreenshot::SetKeyPressSource(KeyPressSource source) { KeySource() = std::move(source); }

void Myscreenshot::SetScreenshotWriter(ScreenshotWriter writer) { Writer() = std::move(writer); }

std::string Myscreenshot::FileName(float scaledTime) {
  return fmt::format("./Screenshot-{0}.png", scaledTime);
}

void Myscreenshot::Update() {
  // Calling an empty std::function throws, so an unset source is tested first and counts as no key
  // press.
  if (!KeySource() || !KeySource()(HotKey)) return;
  // At 12.5 scaled seconds this is "./Screenshot-12.5.png"; while scaled time stands still, the
  // name repeats.
  const std::string file = FileName(Engine::Time::Time());
  if (Writer()) {
    Writer()(file);
  } else {
    Engine::Log::Info(fmt::format("Screenshot requested: {}", file));
  }
}

void Myscreenshot::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Behaviour::VisitFields(visitor);
  visitor.Field("HotKey", HotKey, Engine::Optional);
}

}  // namespace Modules::App
