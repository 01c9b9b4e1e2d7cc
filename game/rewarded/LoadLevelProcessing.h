// Turns the roulette's answer for the next level into the next game state: the get-skin offer
// when one was requested, otherwise NextLevelState, without the lobby after a won round whose
// new level is no checkpoint.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Rewarded {

class LoadLevelProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _gameConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signal = nullptr;  // LoadNextLevelSignal
  Engine::Ecs::Filter* _won = nullptr;     // RoundCompletedState
  Engine::Ecs::Filter* _unlock = nullptr;  // UnlockSkinTag
};

}  // namespace Modules::QX::Rewarded
