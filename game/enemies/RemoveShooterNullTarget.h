// A shooter whose target is gone (a knight killed, the hero removed) drops it during play and so
// looks for the hero again.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class RemoveShooterNullTarget final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _shooters = nullptr;  // ShooterEnemy, TargetedEntity
};

}  // namespace Modules::QX::Enemies
