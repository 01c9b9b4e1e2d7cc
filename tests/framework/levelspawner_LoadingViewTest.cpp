// The animated loading overlay: it starts shown, so only a Show after a Hide plays the show
// state; showing resets the progress slider, which then follows the reported progress.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/RectTransform.h"  // Slider.h needs it complete
#include "engine/ui/Slider.h"
#include "framework/levelspawner/AnimatedLevelLoadingView.h"
#include "tests/framework/ecs_Scenario.h"

namespace {

using Modules::LevelSpawner::AnimatedLevelLoadingView;

// Builds the view in code with a real animator and slider. The controller has bare states without
// transitions, so the current state tells directly what the view last played.
class AnimatedLoadingView : public ::testing::Test {
 protected:
  AnimatedLoadingView() {
    Engine::Anim::AnimatorLayer layer;
    layer.Name = "Base";
    // Idle comes first and is the state the animator rests in until something is played, so still
    // being in Idle proves that Show played nothing.
    for (const char* name : {"Idle", "Show", "Hide"}) {
      Engine::Anim::AnimatorState state;
      state.Name = name;
      layer.States.push_back(state);
    }
    controller.Layers.push_back(layer);
    // The controller is filled by hand and not loaded from content, so its after-load step is
    // called here, once the layer is complete and before an animator uses it.
    controller.OnAfterLoad();

    Engine::GameObject& object = scenario.CreateObject("LoadingView");
    animator = &object.AddComponent<Engine::Anim::Animator>();
    animator->SetController(&controller);
    slider = &Engine::CreateChild(object.GetTransform(), "Progress").AddComponent<Engine::UI::Slider>();
    view = &object.AddComponent<AnimatedLevelLoadingView>();
    view->SetAnimator(animator);
    view->SetProgressView(slider);
  }

  bool InState(const char* name) const { return animator->GetCurrentStateInfo(0).IsName(name); }

  FrameworkTests::Scenario scenario;
  Engine::Anim::AnimatorController controller;
  Engine::Anim::Animator* animator = nullptr;
  Engine::UI::Slider* slider = nullptr;
  AnimatedLevelLoadingView* view = nullptr;
};

TEST_F(AnimatedLoadingView, ShowPlaysOnlyAfterAHide) {
  // A value other than zero, so the check below proves that Show resets the slider even when it
  // plays no state.
  slider->SetValue(0.7f);
  view->Show();
  EXPECT_TRUE(InState("Idle")) << "already shown";
  EXPECT_EQ(slider->GetValue(), 0.0f);

  view->Hide();
  EXPECT_TRUE(InState("Hide"));
  EXPECT_FALSE(view->IsShown());
  EXPECT_TRUE(view->GetGameObject()->IsActiveSelf()) << "the hide animation still has to play";

  // Puts the view in the state of a finished hide, with leftover progress. Show then has to
  // activate the object, play its state and reset the slider.
  view->GetGameObject()->SetActive(false);
  view->RecordProgress(0.4f);
  view->Show();
  EXPECT_TRUE(view->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(InState("Show"));
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(slider->GetValue(), 0.0f);
}

TEST_F(AnimatedLoadingView, ProgressReachesTheSliderOnlyWithAProgressView) {
  view->RecordProgress(0.25f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
  view->SetProgressView(nullptr);
  view->RecordProgress(0.5f);
  // Without a progress view Show has no slider to reset, so the old one keeps 0.25 and does not
  // drop to 0.
  view->Show();
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
}

}  // namespace
