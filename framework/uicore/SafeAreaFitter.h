// A screen part that fits its own panel's anchors to the device's safe area (the screen minus
// notches and rounded corners) when its screen is initialised, so the panel's children stay
// clear of them. Desktop and headless runs have no insets: the safe area is the whole screen
// unless a source is set (the window, or a test).
#pragma once

#include <functional>

#include "engine/ui/Rect.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::UICore {

class SafeAreaFitter : public Engine::CloneComponent<SafeAreaFitter, AUIEntity> {
 public:
  // The safe area in screen pixels, origin at the bottom-left corner. An empty function
  // restores the whole screen.
  static void SetSafeAreaSource(std::function<Engine::UI::Rect()> source);
  static Engine::UI::Rect SafeArea();

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::SafeAreaFitter, "Modules.UICore.SafeAreaFitter");
