// Timed switcher: plays the animator's show state (or hide state) from its start, waits the
// configured time on the animator's own clock (real time for an animator that updates in
// unscaled time), snaps the state to its end, waits one frame, disables the animator and passes
// on. With `_hideAnim` cleared the hide step passes straight on without touching the animator.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

class OrvaneAnimScreenSwitch : public Engine::CloneComponent<OrvaneAnimScreenSwitch, AScreenSwitcher> {
 public:
  void Show(int current) override;
  void Hide(int current) override;
  void StopChain() override;

  void SetAnimation(Engine::Anim::Animator* anim, std::string showState, std::string hideState, float animTime,
                    float hideTime, bool hideAnim) {
    _anim = anim;
    _showAnimKeyword = std::move(showState);
    _hideAnimKeyword = std::move(hideState);
    _animTime = animTime;
    _hideTime = hideTime;
    _hideAnim = hideAnim;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Routine Play(bool showing);

  Engine::Ref<Engine::Anim::Animator> _anim;
  std::string _showAnimKeyword;
  std::string _hideAnimKeyword;
  float _animTime = 0.0f;
  float _hideTime = 0.0f;
  bool _hideAnim = true;
  int _current = 0;
  Engine::RoutineHandle _enumerator;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::OrvaneAnimScreenSwitch, "Modules.UICore.OrvaneAnimScreenSwitch");
