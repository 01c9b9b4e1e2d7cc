// Entering RestartRoundState goes straight on to NextLevelState, which the next-level handler
// right after this one enters in the same frame; the restart state destroys itself.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Flow {

class OnRestartRoundEnter final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _entered = nullptr;  // RestartRoundState, StateEnter
};

}  // namespace Modules::QX::Flow
