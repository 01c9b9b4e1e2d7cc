// Moves the enemies that have somewhere to go, each straight toward one point per frame at its
// configured speed (slows and ice included): walkers to their target (a ladder, the hero) or to
// their wall point, flyers to their target, and the barrel mini-boss back and forth along its
// lane's wall line. Walkers turn only about the vertical axis; a boss that has attacked keeps to
// the wall's line. A target that is gone or dying (a falling ladder excepted) is dropped, so the
// target finder looks again.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class EnemyBossesConfig;
class GameConfig;
}  // namespace Modules::QX::Data
namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class EnemyMoveProcessing final : public Engine::Ecs::ISystem {
 public:
  // Flattened steps shorter than this keep the walker's facing.
  static constexpr float MinTurnStep = 1e-5f;
  // The patrolling mini-boss turns round this close to its end of the wall.
  static constexpr float PatrolTurnDistance = 0.1f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  float Speed(Engine::Ecs::Entity entity);
  // Whether the target is gone, or dying without being a falling ladder.
  bool TargetLost(const Engine::Ecs::PackedEntity& target) const;
  void MoveTargetedWalkers();
  void MoveForwardWalkers();
  void MoveFlyers();
  void MovePatrols();

  Data::GameConfig* _config = nullptr;
  Data::EnemyBossesConfig* _bosses = nullptr;
  Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;     // GamePlayState
  Engine::Ecs::Filter* _pause = nullptr;    // EnemiesPausedTag
  Engine::Ecs::Filter* _targeted = nullptr; // Enemy, OrvaneView, TargetedEntity, SimpleEnemyTag; not Climbing, AttackingTag
  Engine::Ecs::Filter* _forward = nullptr;  // Enemy, OrvaneView, MoveForward; not TargetedEntity, Climbing
  Engine::Ecs::Filter* _flyers = nullptr;   // Enemy, OrvaneView, TargetedEntity, FlyEnemy
  Engine::Ecs::Filter* _patrols = nullptr;  // Enemy, OrvaneView, TargetedEntity, MiniBossBarrel, EnemyLine; not WaitTimer
};

}  // namespace Modules::QX::Enemies
