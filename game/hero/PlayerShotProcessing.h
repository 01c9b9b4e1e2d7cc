// Looses the hero's arrow on the attack event of its shot animation. The event comes between
// runs, so this stands before the shot's start in the list and still sees it. No arrow leaves
// when the target died meanwhile (the cooldown already runs) or outside gameplay; the stun and a
// revive in progress do not hold an animation already playing.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class PlayerShotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _shooting = nullptr;  // Player, AnimationAttackEventSignal
};

}  // namespace Modules::QX::Hero
