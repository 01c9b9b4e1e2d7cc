// A loading overlay that an animator shows and hides, with an optional progress slider. It
// starts shown (the scene opens behind it), so the first Show plays nothing; Hide plays its
// state and leaves the object active for the animation to fade it out.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/Fwd.h"
#include "framework/levelspawner/LevelLoadingView.h"

namespace Modules::LevelSpawner {

class AnimatedLevelLoadingView : public Engine::CloneComponent<AnimatedLevelLoadingView, LevelLoadingView> {
 public:
  void Show() override;
  void Hide() override;
  void RecordProgress(float progress) override;
  // For editor-bound events; no code calls them. The animator's clips reach them by their
  // event names, "Enable" and "Disable": the hide clip ends by taking the overlay away.
  void Enable();
  void Disable();
  void OnAnimationEvent(std::string_view name) override;

  bool IsShown() const { return _shown; }
  void SetAnimator(Engine::Anim::Animator* animator) { _animator = animator; }
  void SetProgressView(Engine::UI::Slider* slider);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ref<Engine::UI::Slider> _progress;
  bool _hasProgressView = false;
  std::string _showCode = "Show";
  std::string _hideCode = "Hide";
  bool _shown = true;
};

}  // namespace Modules::LevelSpawner

LF_TYPE_NAME(Modules::LevelSpawner::AnimatedLevelLoadingView, "Modules.LevelSpawner.AnimatedLevelLoadingView");
