// The animated loading overlay.
#include "framework/levelspawner/AnimatedLevelLoadingView.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"  // Slider.h needs it complete
#include "engine/ui/Slider.h"

namespace Modules::LevelSpawner {

// Enable runs even when the overlay is already shown, so a repeated Show resets the slider to 0
// but does not restart the animation.
void AnimatedLevelLoadingView::Show() {
  Enable();
  if (!_shown) {
    if (Engine::Anim::Animator* animator = _animator.Get()) animator->Play(_showCode, -1, 0.0f);
    _shown = true;
  }
}

void AnimatedLevelLoadingView::Hide() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->Play(_hideCode, -1, 0.0f);
  // Cleared at once and not when the animation ends, so a Show during the fade-out plays the show
  // state again.
  _shown = false;
}

void AnimatedLevelLoadingView::RecordProgress(float progress) {
  // The flag is a field of its own, so a slider can be set and still be left alone; both it and
  // the reference must be there.
  if (!_hasProgressView) return;
  if (Engine::UI::Slider* slider = _progress.Get()) slider->SetValue(progress);
}

void AnimatedLevelLoadingView::Enable() {
  GetGameObject()->SetActive(true);
  // Keeps the last level's progress from showing when the overlay comes back.
  RecordProgress(0.0f);
}

void AnimatedLevelLoadingView::Disable() { GetGameObject()->SetActive(false); }

void AnimatedLevelLoadingView::OnAnimationEvent(std::string_view name) {
  if (name == "Enable") {
    Enable();
  } else if (name == "Disable") {
    Disable();
  }
}

void AnimatedLevelLoadingView::SetProgressView(Engine::UI::Slider* slider) {
  _progress = slider;
  _hasProgressView = slider != nullptr;
}

void AnimatedLevelLoadingView::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_progress", _progress, Engine::Optional);
  visitor.Field("_hasProgressView", _hasProgressView, Engine::Optional);
  visitor.Field("_showCode", _showCode, Engine::Optional);
  visitor.Field("_hideCode", _hideCode, Engine::Optional);
  // As a visited field this can override the default of true, and so decides whether the first
  // Show plays its animation.
  visitor.Field("_shown", _shown, Engine::Optional);
}

}  // namespace Modules::LevelSpawner
