// Haptics through the vibration switch, and the pointer position.
#include "framework/utils/Misc.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "framework/vibro/VibroSettings.h"

namespace Modules::Utils::Misc {

namespace {
// Puts small helpers over engine services, two of them with replaceable inputs. The pointer and
// screen size sources each live in a function-local static that a setter writes and FingerPos
// reads. Each static is built on first use, so it does not depend on the order in which globals
// are initialised.
std::function<glm::vec2()>& PointerSource() {
  static std::function<glm::vec2()> source;
  return source;
}
std::function<glm::vec2()>& ScreenSizeSource() {
  static std::function<glm::vec2()> source;
  return source;
}
}  // namespace

void PlayVibro(std::string_view preset) {
  // Read on every call, so a change of the switch applies from the next preset.
  if (!Vibro::VibroSettings::VibroEnabled) return;
  Engine::Services::HapticsService().PlayPreset(preset);
}

glm::vec2 FingerPos() {
  // The source is tested first because calling an empty std::function throws
  // std::bad_function_call.
  const glm::vec2 pointer =
      PointerSource() ? PointerSource()() : Engine::UI::EventSystem::Current().GetPointerPosition();
  const glm::vec2 screen = ScreenSizeSource() ? ScreenSizeSource()() : Engine::UI::Screen::Size();
  return pointer / screen;
}

void SetPointerSource(std::function<glm::vec2()> pointerPixels) {
  PointerSource() = std::move(pointerPixels);
}

void SetScreenSizeSource(std::function<glm::vec2()> screenPixels) {
  ScreenSizeSource() = std::move(screenPixels);
}

glm::vec3 GetPointInsideBoxCollider(const Engine::BoxCollider& box) {
  const glm::vec3 half = box.GetSize() * 0.5f;
  Engine::Random& random = Engine::Random::Global();
  // Separate statements fix the draw order as x, y, z, so a seed repeats the same point. A size of
  // (2, 4, 6) draws x within 1, y within 2 and z within 3 of the centre.
  const float x = random.Range(-half.x, half.x);
  const float y = random.Range(-half.y, half.y);
  const float z = random.Range(-half.z, half.z);
  return box.GetGameObject()->GetTransform().TransformPoint({x, y, z});
}

}  // namespace Modules::Utils::Misc
