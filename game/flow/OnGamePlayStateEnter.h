// Entering play: the in-round screen replaces the lobby's, and the lobby panel goes.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Flow {

class OnGamePlayStateEnter final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _entered = nullptr;  // GamePlayState, StateEnter
  Engine::Ecs::Filter* _heroes = nullptr;   // Player
};

}  // namespace Modules::QX::Flow
