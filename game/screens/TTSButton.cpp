// Tap to start.
#include "game/screens/TTSButton.h"

#include "framework/states/StateFactory.h"
#include "framework/utils/Misc.h"
#include "game/flow/SoundController.h"
#include "game/screens/StateTransitionButton.h"

namespace Modules::QX::Screens {

// Starts play by making a GamePlayState entity if a world is live, then clicks and taps either
// way, borrowing StateTransitionButton's haptic so that both kinds of button feel the same.
void TTSButton::Do() {
  if (Engine::Ecs::World* world = LiveWorld()) Modules::States::StateFactory::CreateState<Modules::States::GamePlayState>(*world);
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
  Utils::Misc::PlayVibro(StateTransitionButton::PressHaptic);
}

}  // namespace Modules::QX::Screens
