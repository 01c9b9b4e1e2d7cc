// A won round: on entry the level advances (a world's last level opens the next world of the
// world order and counts the finished world as completed), the progress is saved and the round's
// end goes to the money roulette; the hero's health is cached for the next level. Later, while the won state lasts, the roulette's signal that
// the results may show opens the results screen.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Flow {

class OnRoundCompletedEnter final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void ShowResults();
  void OnEnter();
  void OpenNextWorld();

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _won = nullptr;          // RoundCompletedState
  Engine::Ecs::Filter* _entered = nullptr;      // RoundCompletedState, StateEnter
  Engine::Ecs::Filter* _showResults = nullptr;  // ShowResultsScreenTag
  Engine::Ecs::Filter* _heroes = nullptr;       // Player
};

}  // namespace Modules::QX::Flow
