// The rewarded videos switch and the test suite's opener.
#include "game/screens/debug/DebugWidgets.h"

#include "engine/services/Services.h"
#include "game/flow/SDKWrapper.h"

namespace Modules::QX::Debug {

// Flips the game-wide switch for rewarded videos, keeps a label in step with it, and opens the ad
// service's mediation test suite. The switch is a static of SDKWrapper, so the label is always
// redrawn from there.
void DisableRewards::ChangeRewardStatus() {
  Flow::SDKWrapper::DisableRewards = !Flow::SDKWrapper::DisableRewards;
  UpdateLabel();
}

void DisableRewards::UpdateLabel() const {
  if (Engine::UI::Label* label = _text.Get()) {
    // The label names what the next press will do, not the present state.
    label->SetText(Flow::SDKWrapper::DisableRewards ? "Enable Rewards" : "Disable Rewards");
  }
}

void DisableRewards::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_text", _text, Engine::Optional);
}

void ShowMaxDebugScreen::ShowDebug() { Engine::Services::Ads().ShowMediationTestSuite(); }

}  // namespace Modules::QX::Debug
