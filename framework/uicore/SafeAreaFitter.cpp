// Fitting a panel to the safe area.
#include "framework/uicore/SafeAreaFitter.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Modules::UICore {

namespace {
// Turns a safe area in pixels into a panel's anchors, once per Init, so a source set later leaves
// panels already fitted unchanged. The fitters share one source, a function-local static built on
// first use.
std::function<Engine::UI::Rect()>& Source() {
  static std::function<Engine::UI::Rect()> source;
  return source;
}
}  // namespace

void SafeAreaFitter::SetSafeAreaSource(std::function<Engine::UI::Rect()> source) { Source() = std::move(source); }

Engine::UI::Rect SafeAreaFitter::SafeArea() {
  if (Source()) return Source()();
  return Engine::UI::Rect{{0.0f, 0.0f}, Engine::UI::Screen::Size()};
}

void SafeAreaFitter::Init(Engine::Ecs::World& /*world*/, Engine::Ecs::Entity /*screen*/) {
  Engine::GameObject& object = *GetGameObject();
  auto* panel = object.GetComponent<Engine::UI::RectTransform>();
  if (panel == nullptr) {
    Engine::Log::Error("Cannot apply safe area - no RectTransform found on " + object.GetName());
    // The object takes this component with it, so Init stops here.
    Engine::Destroy(&object);
    return;
  }
  const Engine::UI::Rect area = SafeArea();
  const glm::vec2 screen = Engine::UI::Screen::Size();
  // Divides per axis: on a 1000 x 2000 screen, a lower corner at (0, 100) gives the anchor (0,
  // 0.05).
  panel->SetAnchorMin(area.Min / screen);
  panel->SetAnchorMax(area.Max() / screen);
}

}  // namespace Modules::UICore
