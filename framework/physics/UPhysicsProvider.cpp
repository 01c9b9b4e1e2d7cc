// The physics listeners' (empty) group and their end-of-frame removals.
#include "framework/physics/UPhysicsProvider.h"

#include "engine/ecs/Systems.h"
#include "framework/physics/Components.h"

namespace Modules::Physics {

// The contact components are written by the listeners' callbacks, not by a system, so the returned
// group stays empty and only endFrame gets work. Each call adds the two removals again, so one
// call per endFrame is enough.
std::unique_ptr<Engine::Ecs::Systems> UPhysicsProvider::GetSystems(Engine::Ecs::World& world,
                                                                   Engine::Ecs::Systems& endFrame,
                                                                   Engine::Ecs::Systems& /*mainSystems*/) {
  auto systems = std::make_unique<Engine::Ecs::Systems>(world, GetName());
  endFrame.DelHere<Collidied>().DelHere<Triggered>();
  return systems;
}

std::string_view UPhysicsProvider::GetTypeName() const { return Engine::TypeName<UPhysicsProvider>(); }

}  // namespace Modules::Physics
