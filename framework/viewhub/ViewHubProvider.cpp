// The view link's (empty) group, named after the asset.
#include "framework/viewhub/ViewHubProvider.h"

#include "engine/ecs/Systems.h"

namespace Modules::ViewHub {

std::unique_ptr<Engine::Ecs::Systems> ViewHubProvider::GetSystems(Engine::Ecs::World& world,
                                                                  Engine::Ecs::Systems& /*endFrame*/,
                                                                  Engine::Ecs::Systems& /*mainSystems*/) {
  return std::make_unique<Engine::Ecs::Systems>(world, GetName());
}

std::string_view ViewHubProvider::GetTypeName() const { return Engine::TypeName<ViewHubProvider>(); }

}  // namespace Modules::ViewHub
