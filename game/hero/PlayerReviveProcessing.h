// The revive taken: the hero back at full health and on its feet, every enemy on the wall or
// climbing killed (not those on the barricade), every other enemy back to running, play resumed
// and the in-round screen shown again. A revived level is marked for the enemies' rules.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class PlayerReviveProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void ReviveHeroes();
  void ClearWall();

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _revive = nullptr;    // ReviveSignal
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _heroes = nullptr;    // Player
  Engine::Ecs::Filter* _enemies = nullptr;   // Enemy, OrvaneView; not OnBarricade
};

}  // namespace Modules::QX::Hero
