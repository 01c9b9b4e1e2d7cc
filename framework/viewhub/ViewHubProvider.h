// The view link's systems provider: the link needs no systems of its own, so its group is empty
// and only marks the module's place in the frame.
#pragma once

#include "engine/core/Object.h"
#include "framework/ecs/ISystemsProvider.h"

namespace Modules::ViewHub {

class ViewHubProvider : public Engine::Asset, public Ecs::ISystemsProvider {
 public:
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::ViewHub

LF_TYPE_NAME(Modules::ViewHub::ViewHubProvider, "Modules.ViewHub.ViewHubProvider");
