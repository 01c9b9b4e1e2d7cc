// Idle drones adopt the hero's target: in play, while the hero aims at a live enemy, every drone
// without a target takes that one. A drone keeps it, even when the hero turns elsewhere, until
// the drone's shooting drops it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::PlayerAssistants {

class DroneAgroProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _idle = nullptr;      // Drone; not DroneTarget
  Engine::Ecs::Filter* _heroes = nullptr;    // Player, OrvaneView
};

}  // namespace Modules::QX::PlayerAssistants
