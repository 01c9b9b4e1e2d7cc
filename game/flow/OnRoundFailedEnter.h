// A lost round: on entry the round's end goes to the money roulette, a running frost offer ends,
// the fail sound plays, the run cache is read back from the last checkpoint save and the level
// falls back to that checkpoint; an open upgrade choice or free level-up closes. Later, while the
// lost state lasts, the roulette's signal that the results may show opens the results screen.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Flow {

class OnRoundFailedEnter final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void ShowResults();
  void OnEnter();
  // Every live enemy cheers: a climber in its climbing pose, the others where they stand.
  void CheerEnemies();

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _lost = nullptr;         // RoundFailedState
  Engine::Ecs::Filter* _entered = nullptr;      // RoundFailedState, StateEnter
  Engine::Ecs::Filter* _showResults = nullptr;  // ShowResultsScreenTag
  Engine::Ecs::Filter* _frozen = nullptr;       // EnemiesFrozenTag
  Engine::Ecs::Filter* _enemies = nullptr;      // Enemy
  Engine::Ecs::Filter* _ladders = nullptr;      // Ladder
};

}  // namespace Modules::QX::Flow
