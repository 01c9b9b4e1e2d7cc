// A source of one group of systems for the ECS bootstrap. Each provider builds its group against
// the shared world; it may also append one-frame removals to the end-of-frame group and add
// systems directly to the main group when its work must sit at a particular point in the frame.
#pragma once

#include <memory>

#include "engine/ecs/Fwd.h"

namespace Modules::Ecs {

class ISystemsProvider {
 public:
  virtual ~ISystemsProvider() = default;
  virtual std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world,
                                                           Engine::Ecs::Systems& endFrame,
                                                           Engine::Ecs::Systems& mainSystems) = 0;
};

}  // namespace Modules::Ecs
