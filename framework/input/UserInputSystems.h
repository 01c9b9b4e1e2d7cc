// The touch input's systems provider, an asset listed among the bootstrap's providers: a group
// named after the asset holding the tap tracker, and the end-of-frame removal of the pointer
// markers. It shares nothing with the other groups.
#pragma once

#include "engine/core/Object.h"
#include "framework/ecs/ISystemsProvider.h"

namespace Modules::UserInput {

class UserInputSystems : public Engine::Asset, public Ecs::ISystemsProvider {
 public:
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world, Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& ecsSystems) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::UserInput

LF_TYPE_NAME(Modules::UserInput::UserInputSystems, "Modules.UserInput.UserInputSystems");
