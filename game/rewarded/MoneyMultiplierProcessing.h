// Gives the money roulette the round's base money when its screen shows: the won level's
// WinMoney after a win, the LoseMoney of the level just below the checkpoint after a loss (the
// wave has already moved when the roulette shows).
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
class SpawnConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Rewarded {

class MoneyMultiplierProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The round's base money, unrounded; 0 without configuration.
  float BaseMoney() const;

 private:
  const Data::SpawnConfig* LevelConfig(bool won) const;

  Data::GameConfig* _gameConfig = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _won = nullptr;    // RoundCompletedState
  Engine::Ecs::Filter* _lost = nullptr;   // RoundFailedState
  Engine::Ecs::Filter* _shown = nullptr;  // MoneyMultiplierUIView, MoneyMultiplierUIShowedTag
};

}  // namespace Modules::QX::Rewarded
