// The one-tap purchase of a rewarded offer: a tap asks the ads facade for a video of the
// button's placement and reports the outcome to the owning screen through three event lists
// (clicked, reward shown, reward not shown), each taking listeners bound in the content and
// listeners added by code. The button never switches itself off; owners that must refuse
// further taps call SetEnabled(false).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"

namespace Modules::QX::Rewarded {

class RewardedButton final : public Engine::CloneComponent<RewardedButton, Engine::Behaviour> {
 public:
  void Awake() override;

  void OnRewardShownCall(std::function<void()> action);
  void OnRewardNonShownCall(std::function<void()> action);
  void OnClick(std::function<void()> action);

  // The button's component on or off; while off it ignores taps.
  void SetEnabled(bool enabled);
  const std::string& GetPlacementName() const { return _placementName; }
  // For content events: tells the facade that the offer is in front of the player.
  void NotifyOnEnable();
  // Clicked listeners, then the video request, then the click sound.
  void TryRewarded();

  void SetPlacementName(std::string name) { _placementName = std::move(name); }
  void SetButton(Engine::UI::Button* button) { _button = button; }
  Engine::UI::Button* GetButton() const { return _button.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::string _placementName;
  Engine::Ref<Engine::UI::Button> _button;
  Engine::UI::Event<> _onRewardShownEvents;
  Engine::UI::Event<> _onRewardNonShownEvent;
  Engine::UI::Event<> _onClick;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::RewardedButton, "Modules.QX.Rewarded.RewardedButton");
