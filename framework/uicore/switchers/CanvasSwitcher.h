// Switcher: enables a canvas and its pointer raycaster on show, disables both on hide, so a
// hidden screen neither draws nor takes taps while its objects stay active.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class CanvasSwitcher : public Engine::CloneComponent<CanvasSwitcher, AScreenSwitcher> {
 public:
  void Show(int current) override;
  void Hide(int current) override;

  Engine::UI::Canvas* Canvas() const { return _canvas.Get(); }
  void SetCanvas(Engine::UI::Canvas* canvas, Engine::UI::GraphicRaycaster* raycaster) {
    _canvas = canvas;
    _raycaster = raycaster;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Switch(bool on) const;

  Engine::Ref<Engine::UI::Canvas> _canvas;
  Engine::Ref<Engine::UI::GraphicRaycaster> _raycaster;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::CanvasSwitcher, "Modules.UICore.CanvasSwitcher");
