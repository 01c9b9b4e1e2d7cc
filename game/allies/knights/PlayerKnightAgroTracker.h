// Idle knights take the nearest free enemy within their agro radius (climbers are out of reach;
// on equal distances the enemy met first wins), and that enemy is then no other knight's. Looks
// at most once per period of game time, only during play and while the enemies move.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightAgroTracker final : public Engine::Ecs::ISystem {
 public:
  explicit PlayerKnightAgroTracker(float checkEvery) : _checkEvery(checkEvery) {}

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void FindTarget(Engine::Ecs::Entity knight, float now);

  float _checkEvery;
  float _lastCheckTime = -999.0f;
  Ecs::TimeService* _time = nullptr;
  Data::PlayerAssistantsConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _idle = nullptr;      // PlayerKnight, OrvaneView; not Targeted, KnightTryOneHit
  Engine::Ecs::Filter* _enemies = nullptr;   // Enemy, OrvaneView, PlayerCanTargetTag; not Victim, Climbing
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // EnemiesPausedTag
};

}  // namespace Modules::QX::PlayerAssistants
