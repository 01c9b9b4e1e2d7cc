// Ends the previous game state: in a frame in which some entity carries `StateEnter`, every
// state entity without it is destroyed with all its components. States entered in the same
// frame are siblings and survive each other.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::States {

class StateCleanupSystem final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _prevState = nullptr;    // GameState, not StateEnter
  Engine::Ecs::Filter* _cleanSignal = nullptr;  // StateEnter
};

}  // namespace Modules::States
