// Decides where enemies without a goal go. Most ordinary walkers (a share of 0.835 of those
// looking, rounded down) take a ladder of their lane when there is one; the others, and the
// ranged enemies and snowballs, get a point at the wall, spread along their lane 0.1 to 0.2 of
// its stretch apart. Flyers and melee bosses go for the hero at once. Runs also while the
// enemies are paused.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/enemies/MoveHelpers.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class EnemyTargetFinder final : public Engine::Ecs::ISystem {
 public:
  static constexpr float LadderShare = 0.835f;
  // The goal lies this far past the lane's wall point along +z, beyond the wall's line.
  static constexpr float WallGoalDepth = 10.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void FindLadders();
  // Gives `entity` a wall point of its lane unless it already has a MoveForward.
  void GiveWallPoint(Engine::Ecs::Entity entity, Data::SpawnerType lane);
  void TargetHero(Engine::Ecs::Filter& attackers);

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;        // GamePlayState
  Engine::Ecs::Filter* _walkers = nullptr;     // SimpleEnemyTag, EnemyLine, not TargetedEntity, not FlyingTag
  Engine::Ecs::Filter* _ladders = nullptr;     // Ladder, OrvaneView, EnemyLine
  Engine::Ecs::Filter* _ranged = nullptr;      // RangeEnemyTag, EnemyLine, not MoveForward, not TargetedEntity
  Engine::Ecs::Filter* _flyers = nullptr;      // FlyEnemy, not TargetedEntity
  Engine::Ecs::Filter* _meleeBosses = nullptr; // BossTag, MeleeEnemyTag, not TargetedEntity
  Engine::Ecs::Filter* _snowballs = nullptr;   // SnowBall, EnemyLine, not MoveForward
  Engine::Ecs::Filter* _heroes = nullptr;      // Player, OrvaneView
  MoveHelpers::LanePlaces _places;
};

}  // namespace Modules::QX::Enemies
