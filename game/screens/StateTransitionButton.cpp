// What a state-transition button makes.
#include "game/screens/StateTransitionButton.h"

#include "engine/ecs/World.h"
#include "framework/states/StateFactory.h"
#include "framework/utils/Misc.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Screens {

// Turns a press into a new entity in the ECS world: Do looks for a live world, and MakeState picks
// the state or request by _state. The click and the haptic tap follow even when there is no world.
void StateTransitionButton::Do() {
  if (Engine::Ecs::World* world = LiveWorld()) MakeState(*world);
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
  Utils::Misc::PlayVibro(PressHaptic);
}

void StateTransitionButton::MakeState(Engine::Ecs::World& world) const {
  using Modules::States::StateFactory;
  // A value outside the enumeration matches no case and makes nothing. Plain States means this
  // namespace's enumeration here, so the state types are written with their full Modules::States
  // path.
  switch (_state) {
    case States::NextLevelState:
      StateFactory::CreateState<Modules::States::NextLevelState>(world);
      break;
    case States::GamePlayState:
      StateFactory::CreateState<Modules::States::GamePlayState>(world);
      break;
    case States::RoundCompletedState:
      StateFactory::CreateState<Modules::States::RoundCompletedState>(world);
      break;
    case States::RoundFailedState:
      StateFactory::CreateState<Modules::States::RoundFailedState>(world);
      break;
    case States::RestartRoundState:
      StateFactory::CreateState<Modules::States::RestartRoundState>(world);
      break;
    case States::NextLevelWithoutTTS:
      // The tag sits on an entity of its own and is added before the state, so it is already there
      // when the state appears.
      world.GetPool<Flow::SkipTTSTag>().Add(world.NewEntity());
      StateFactory::CreateState<Modules::States::NextLevelState>(world);
      break;
    case States::BarrelShop:
      world.GetPool<Flow::ShowBarrelShopTag>().Add(world.NewEntity());
      break;
  }
}

void StateTransitionButton::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_state", _state, Engine::Optional);
}

}  // namespace Modules::QX::Screens
