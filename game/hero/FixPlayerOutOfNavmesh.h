// Puts a hero that has fallen below the wall during play back at its start.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Hero {

class FixPlayerOutOfNavmesh final : public Engine::Ecs::ISystem {
 public:
  // At or below this height the hero is off the wall.
  static constexpr float FallenHeight = 2.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _heroes = nullptr;    // Player, OrvaneView, NavMeshAgentRef
};

}  // namespace Modules::QX::Hero
