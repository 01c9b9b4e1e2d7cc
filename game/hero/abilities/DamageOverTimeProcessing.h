// Burns the enemies a fireball set alight: each frame of unpaused play adds the burn's damage
// per second times the frame's time to the enemy's hit and counts the burn down; once it has
// run out (after that frame's damage) the burning look goes off and the burn is removed. While
// play is paused neither the damage nor the countdown moves: a frame without time adds no hit,
// which the hit processing would otherwise take for a hit of the hero's full damage.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::PlayerHeroes {

class DamageOverTimeProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;     // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;   // EnemiesPausedTag
  Engine::Ecs::Filter* _burning = nullptr;  // Enemy, DamageOverTime
};

}  // namespace Modules::QX::PlayerHeroes
