// The rewarded button's request and its outcome.
#include "game/rewarded/RewardedButton.h"

#include "game/flow/SDKWrapper.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Rewarded {

// Turns a tap into a request for a rewarded video and passes the answer on to the owner's
// listeners. Awake hooks the button's click to TryRewarded, which raises the clicked event, asks
// the SDK wrapper for a video and returns. The wrapper's callback then raises the shown or the
// non-shown event.
void RewardedButton::Awake() {
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().AddListener([this] { TryRewarded(); });
}

// Each call adds one more listener and this class removes none, so an owner should register once
// rather than on each showing.
void RewardedButton::OnRewardShownCall(std::function<void()> action) {
  _onRewardShownEvents.AddListener([action = std::move(action)] { action(); });
}

void RewardedButton::OnRewardNonShownCall(std::function<void()> action) {
  _onRewardNonShownEvent.AddListener([action = std::move(action)] { action(); });
}

void RewardedButton::OnClick(std::function<void()> action) {
  _onClick.AddListener([action = std::move(action)] { action(); });
}

void RewardedButton::SetEnabled(bool enabled) {
  if (Engine::UI::Button* button = _button.Get()) button->SetEnabled(enabled);
}

void RewardedButton::NotifyOnEnable() { Flow::SDKWrapper::NotifyRewardedOpportunity(_placementName); }

void RewardedButton::TryRewarded() {
  // The placement name is read after these listeners have run, so a listener that changes it still
  // affects this request.
  _onClick.Invoke();
  // The answer may come in a later frame, after this button is gone with its scene.
  const Engine::Ref<RewardedButton> self(this);
  Flow::SDKWrapper::ShowRewardedVideo(_placementName, [self](bool rewarded) {
    RewardedButton* button = self.Get();
    if (button == nullptr) return;
    // One answer raises one of the two lists, not both.
    if (rewarded) {
      button->_onRewardShownEvents.Invoke();
    } else {
      button->_onRewardNonShownEvent.Invoke();
    }
  });
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
}

void RewardedButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_placementName", _placementName, Engine::Optional);
  visitor.Field("_button", _button, Engine::Optional);
  _onRewardShownEvents.Visit(visitor, "_onRewardShownEvents");
  _onRewardNonShownEvent.Visit(visitor, "_onRewardNonShownEvent");
  _onClick.Visit(visitor, "_onClick");
}

}  // namespace Modules::QX::Rewarded
