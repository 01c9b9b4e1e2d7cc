// Puts the hero back at its start pose when the lobby opens: the revive pose and bar, the
// navigation agent off (play start turns it on again), and full health through the maximum
// health update later in the same run.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Hero {

class PlayerResetPosition final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _reset = nullptr;   // ResetPlayerTag
  Engine::Ecs::Filter* _heroes = nullptr;  // Player, OrvaneView, NavMeshAgentRef
};

}  // namespace Modules::QX::Hero
