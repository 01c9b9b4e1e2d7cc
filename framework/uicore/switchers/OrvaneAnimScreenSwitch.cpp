// Playing a screen's show or hide animation as a chain step.
#include "framework/uicore/switchers/OrvaneAnimScreenSwitch.h"

namespace Modules::UICore {

namespace {
// Plays an animator state as a timed chain step. Show and Hide store the chain position and start
// Play, which holds the lock through the wait and then passes on from that position. The animator
// is enabled for the play and disabled again when Play finishes or StopChain cuts it short.
constexpr int kBaseLayer = 0;
}  // namespace

void OrvaneAnimScreenSwitch::Show(int current) {
  _current = current;
  _enumerator = StartRoutine(Play(true));
}

void OrvaneAnimScreenSwitch::Hide(int current) {
  _current = current;
  if (!_hideAnim) {
    HideNext(current);
    return;
  }
  _enumerator = StartRoutine(Play(false));
}

void OrvaneAnimScreenSwitch::StopChain() {
  StopRoutine(_enumerator);
  // A stopped Play does not reach its own disabling of the animator, so it is done here.
  if (Engine::Anim::Animator* anim = _anim.Get()) anim->SetEnabled(false);
}

Engine::Routine OrvaneAnimScreenSwitch::Play(bool showing) {
  LockChain();
  const std::string& state = showing ? _showAnimKeyword : _hideAnimKeyword;
  // The wait comes from the configured time, not from the length of the state. It is also kept
  // when there is no animator, then on the scaled clock.
  const float wait = showing ? _animTime : _hideTime;
  bool unscaled = false;
  if (Engine::Anim::Animator* anim = _anim.Get()) {
    anim->SetEnabled(true);
    anim->Play(state, kBaseLayer, 0.0f);
    unscaled = anim->GetUpdateMode() == Engine::Anim::AnimatorUpdateMode::UnscaledTime;
  }
  if (unscaled) {
    co_await Engine::WaitForSecondsRealtime{wait};
  } else {
    co_await Engine::WaitForSeconds{wait};
  }
  // The animator is fetched again after each wait, since the reference may have become empty
  // meanwhile.
  if (Engine::Anim::Animator* anim = _anim.Get()) anim->Play(state, kBaseLayer, 1.0f);
  // The animator stays enabled for one more frame, so that the jump to the state's end can take
  // effect before it is switched off.
  co_await Engine::NextFrame{};
  if (Engine::Anim::Animator* anim = _anim.Get()) anim->SetEnabled(false);
  UnlockChain();
  if (showing) {
    ShowNext(_current);
  } else {
    HideNext(_current);
  }
}

void OrvaneAnimScreenSwitch::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_anim", _anim, Engine::Optional);
  visitor.Field("_showAnimKeyword", _showAnimKeyword, Engine::Optional);
  visitor.Field("_hideAnimKeyword", _hideAnimKeyword, Engine::Optional);
  visitor.Field("_animTime", _animTime, Engine::Optional);
  visitor.Field("_hideTime", _hideTime, Engine::Optional);
  visitor.Field("_hideAnim", _hideAnim, Engine::Optional);
}

}  // namespace Modules::UICore
