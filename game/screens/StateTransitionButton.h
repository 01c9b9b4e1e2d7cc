// A screen button that moves the game to another state: its `_state` names the state entity
// that a click makes (or, for NextLevelWithoutTTS and BarrelShop, the request made with or in
// place of it). Every press then clicks and gives a light haptic tap (when vibration is on).
#pragma once

#include "engine/core/Fields.h"
#include "framework/uicore/WordEventButton.h"

namespace Modules::QX::Screens {

enum class States : int {
  NextLevelState = 0,
  GamePlayState = 1,
  RoundCompletedState = 2,
  RoundFailedState = 3,
  RestartRoundState = 4,
  NextLevelWithoutTTS = 5,  // skips the lobby, except at a world's first level
  BarrelShop = 6,           // no state: play starts a frame later through the barrel-shop request
};

class StateTransitionButton : public Engine::CloneComponent<StateTransitionButton, UICore::WordEventButton> {
 public:
  static constexpr const char* PressHaptic = "LightImpact";

  void SetState(States state) { _state = state; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 protected:
  void Do() override;

 private:
  void MakeState(Engine::Ecs::World& world) const;

  States _state = States::NextLevelState;
};

}  // namespace Modules::QX::Screens

template <>
struct Engine::EnumNames<Modules::QX::Screens::States> {
  static constexpr EnumValue Values[] = {{"NextLevelState", 0},      {"GamePlayState", 1},
                                         {"RoundCompletedState", 2}, {"RoundFailedState", 3},
                                         {"RestartRoundState", 4},   {"NextLevelWithoutTTS", 5},
                                         {"BarrelShop", 6}};
};

LF_TYPE_NAME(Modules::QX::Screens::StateTransitionButton, "Modules.QX.Screens.StateTransitionButton");
