// Timed switcher: slides the screen's transform from the hide point to the show point on show,
// and back on hide, over `_transitionTime` seconds of scaled time (so a slide stands still while
// the game is paused). It holds the screen's lock while it moves and passes on when it arrives.
// The target point is read anew every frame, so it may itself move.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/render/TransformRef.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class MoveScreenSwitch : public Engine::CloneComponent<MoveScreenSwitch, AScreenSwitcher> {
 public:
  void Show(int current) override;
  void Hide(int current) override;
  void StopChain() override;

  void SetPoints(Engine::Transform* hidePoint, Engine::Transform* showPoint, Engine::Transform* screen) {
    _hidepoint = hidePoint;
    _showPoint = showPoint;
    _screenTransform = screen;
  }
  void SetTransitionTime(float seconds) { _transitionTime = seconds; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Routine Move(bool showing);

  Engine::Render::TransformRef _hidepoint;
  Engine::Render::TransformRef _showPoint;
  Engine::Render::TransformRef _screenTransform;
  float _transitionTime = 1.0f;
  int _current = 0;
  Engine::RoutineHandle _enumerator;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::MoveScreenSwitch, "Modules.UICore.MoveScreenSwitch");
