// The talents walk-through on the talents screen, in three steps: the rank bar is pointed out
// under the dimming; three seconds later the first talent is highlighted and the list stops
// scrolling; a tap on that talent opens its popup and the last step points at its buy button.
// Nothing records it: every start runs it again.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/uicore/AUIEntity.h"
#include "game/screens/TalentIcon.h"
#include "game/screens/TalentsUI.h"
#include "game/screens/tutorial/TutorialFadeComponent.h"

namespace Modules::QX::Tutorial {

class TalentTutorialUI final : public Engine::CloneComponent<TalentTutorialUI, UICore::AUIEntity> {
 public:
  static constexpr float StepOneSeconds = 3.0f;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;

  // Also bound to the last step's button.
  void Hide();
  void ShowRankExpTutorial(const Engine::Transform& progressTransform);
  void ShowTalentTapTutorial();
  void ShowTalentPopupButTutorial();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void RemoveIconListener();

  Engine::Ref<Engine::GameObject> _stepOne;
  Engine::Ref<Engine::GameObject> _stepTwo;
  Engine::Ref<Engine::GameObject> _stepThree;
  Engine::Ref<Engine::UI::RectTransform> _stepTwoHighlight;
  Engine::Ref<PlayerTalents::UI::TalentsUI> _talents;
  Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
  Engine::Ref<TutorialFadeComponent> _fade;
  Engine::Ref<PlayerTalents::UI::TalentIcon> _firstTalentIcon;
  Engine::UI::ListenerId _iconListener;
};

// On the talents screen's entity.
struct TalentTutorialUIView {
  Engine::Ref<TalentTutorialUI> View;
};

}  // namespace Modules::QX::Tutorial

LF_TYPE_NAME(Modules::QX::Tutorial::TalentTutorialUI, "Modules.QX.Tutorial.TalentTutorialUI");
LF_TYPE_NAME(Modules::QX::Tutorial::TalentTutorialUIView, "Modules.QX.Tutorial.TalentTutorialUIView");
