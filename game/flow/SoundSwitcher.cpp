// The round-result sound as a show step.
#include "game/flow/SoundSwitcher.h"

#include "game/flow/SoundController.h"

namespace Modules::QX::Flow {

// Starts the chosen sound before handing over to the base switcher; with no controller registered
// the step is silent, and the base Show still runs.
void SoundSwitcher::Show(int current) {
  if (SoundController* sound = SoundController::Instance) {
    sound->LoadAndPlay(_soundType == SoundType::Win ? sound->LevelWinSound() : sound->LevelFailSound());
  }
  AScreenSwitcher::Show(current);
}

void SoundSwitcher::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_soundType", _soundType, Engine::Optional);
}

}  // namespace Modules::QX::Flow
