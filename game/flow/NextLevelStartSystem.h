// Restarts the loaded level in place, first in the game group so that the rest of the frame
// runs the level start: it announces the level as spawned again, has the experience worked out
// anew, resets the scene's reset hooks and clears out everything that belonged to the last round.
// One restart per frame, however many requests there are.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/flow/Components.h"
#include "game/flow/UpdateOnLoad.h"

namespace Modules::QX::Flow {

class NextLevelStartSystem final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _requests = nullptr;     // NextLevelStartTag
  Engine::Ecs::Filter* _resetHooks = nullptr;   // Components::UpdateOnLoad
  Engine::Ecs::Filter* _roundEntities = nullptr;  // RemoveOnNextLevelTag
  Engine::Ecs::Pool<NextLevelStartTag>* _requestTags = nullptr;
  Engine::Ecs::Pool<Components::UpdateOnLoad>* _hooks = nullptr;
};

}  // namespace Modules::QX::Flow
