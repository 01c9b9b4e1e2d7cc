// The cannon fires at the hero's target. A ready cannon takes the hero's live enemy target,
// starts its attack animation and its reload at once; its aim follows the target until that one
// dies; the ball leaves on the animation's shot moment, and only in unpaused play, so a shot
// moment that comes otherwise is lost. Any upgrade signal puts a ready cannon back by a random
// part of its reload, so it does not fire on the very frame of a pick or a level's start.
// Nothing runs while the cannon is not owned.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerAssistants {

class CannonAttackProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void FindTarget();
  void LookAtTarget();
  void AttackTarget(int level);

  const Data::PlayerAssistantsConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;   // NewUpgradeSignal
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _ready = nullptr;     // Cannon; not WaitTimer
  Engine::Ecs::Filter* _aiming = nullptr;    // Cannon, CannonTarget, OrvaneView
  Engine::Ecs::Filter* _firing = nullptr;    // Cannon, CannonTarget, AnimationAttackEventSignal
  Engine::Ecs::Filter* _heroes = nullptr;    // Player
  Engine::Ecs::Filter* _pool = nullptr;      // Bullet, OrvaneView, CannonBulletTag, AllyShotTag, InPoolTag
};

}  // namespace Modules::QX::PlayerAssistants
