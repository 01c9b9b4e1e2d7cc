// The physics listeners' systems provider: no systems of its own; it registers the end-of-frame
// removal of the contact components, so a contact lives for exactly one run of the groups.
#pragma once

#include "engine/core/Object.h"
#include "framework/ecs/ISystemsProvider.h"

namespace Modules::Physics {

class UPhysicsProvider : public Engine::Asset, public Ecs::ISystemsProvider {
 public:
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::UPhysicsProvider, "Modules.Physics.UPhysicsProvider");
