// Turns the primary pointer, as the UI event system last read it, into marker entities: a press
// marker and a release marker that each live from the run that saw the event to the next run,
// and a hold marker that lives while the finger is down. Wherever a system stands relative to
// the tracker, it sees each press and release marker in exactly one of its runs.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::UserInput {

class TapTrackerSystem : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void TrackRelease(bool released);
  void TrackPress(bool pressed);
  void TrackHold(bool held);

  Engine::Ecs::Filter* _up = nullptr;
  Engine::Ecs::Filter* _down = nullptr;
  Engine::Ecs::Filter* _filter = nullptr;  // the hold marker
  Engine::Ecs::World* _ecsWorld = nullptr;
};

}  // namespace Modules::UserInput

LF_TYPE_NAME(Modules::UserInput::TapTrackerSystem, "Modules.UserInput.TapTrackerSystem");
