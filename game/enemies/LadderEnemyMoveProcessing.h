// Ladder carriers: each gets a slot on its lane's stretch of wall (the lane's slots run 0.4, 0.6,
// 0.8, 1.0, 0, 0.2, ... along the wall), walks to just short of it and raises its ladder there:
// the ladder becomes an entity of its own, swings up against the wall and, once up, shows its
// push bar and becomes active. The carrier then walks on as an ordinary enemy the hero may aim at.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/enemies/MoveHelpers.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data
namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class LadderEnemyMoveProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float FirstSlot = 0.4f;
  static constexpr float SlotStep = 0.2f;
  static constexpr float RaiseSeconds = 0.5f;
  static constexpr float RaiseDegrees = 80.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  float NextSlot(Data::SpawnerType lane);
  void RaiseLadder(Engine::Ecs::Entity carrier);

  Data::GameConfig* _config = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;      // GamePlayState
  Engine::Ecs::Filter* _pause = nullptr;     // EnemiesPausedTag
  Engine::Ecs::Filter* _newCarriers = nullptr;  // Enemy, EnemyWithLadder, EnemyLine, not TargetedPosition
  Engine::Ecs::Filter* _carriers = nullptr;  // Enemy, EnemyWithLadder, EnemyLine, TargetedPosition, OrvaneView
  MoveHelpers::LanePlaces _places;
};

}  // namespace Modules::QX::Enemies
