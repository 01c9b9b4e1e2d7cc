// The input group and its end-of-frame removals.
#include "framework/input/UserInputSystems.h"

#include "engine/ecs/Systems.h"
#include "framework/input/Components.h"
#include "framework/input/TapTrackerSystem.h"

namespace Modules::UserInput {

// Builds a group that holds the tap tracker and returns it to the caller, while the removal of the
// pointer markers goes into the caller's end-of-frame group.
std::unique_ptr<Engine::Ecs::Systems> UserInputSystems::GetSystems(Engine::Ecs::World& world,
                                                                   Engine::Ecs::Systems& endFrame,
                                                                   Engine::Ecs::Systems& /*ecsSystems*/) {
  auto systems = std::make_unique<Engine::Ecs::Systems>(world, GetName());
  systems->Add<TapTrackerSystem>();
  // Kept out of the returned group so that systems running between it and endFrame can still read
  // the markers.
  endFrame.DelHere<PointerDown>().DelHere<PointerClick>().DelHere<PointerUp>();
  return systems;
}

std::string_view UserInputSystems::GetTypeName() const { return Engine::TypeName<UserInputSystems>(); }

}  // namespace Modules::UserInput
