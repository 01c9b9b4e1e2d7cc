// The hero's kick when it has pushed a ladder off or dropped a barrel.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class PlayerInteractedEffector final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _interacted = nullptr;  // PlayerInteractedSignal
  Engine::Ecs::Filter* _heroes = nullptr;      // Player
};

}  // namespace Modules::QX::Hero
