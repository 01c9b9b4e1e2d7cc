// The before-and-after look.
#include "game/screens/ShowElementDecider.h"

#include "framework/playerlevel/ProgressionInfo.h"

namespace Modules::QX::Screens {

// Switches between two objects by comparing the player's current level with a stored one; the
// choice holds until the next call.
void ShowElementDecider::Show() {
  // With _levelToShow at 5, level 4 gives the before look and level 5 already the after look.
  const bool before = PlayerLevel::ProgressionInfo::CurrentLevel < _levelToShow;
  if (Engine::GameObject* shown = _showBefore.Get()) shown->SetActive(before);
  if (Engine::GameObject* shown = _showAfter.Get()) shown->SetActive(!before);
}

void ShowElementDecider::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_levelToShow", _levelToShow, Engine::Optional);
  visitor.Field("_showBefore", _showBefore, Engine::Optional);
  visitor.Field("_showAfter", _showAfter, Engine::Optional);
}

}  // namespace Modules::QX::Screens
