// Reports the round to analytics: progression start, complete or failed on entering play, a won
// round or a lost one, and a custom event for every upgrade newly taken (not the replays after a
// load). It stands after the round trackers and before the handlers that move the level, so the
// round's end goes to the level object of the level just played.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/flow/Components.h"

namespace Modules::QX::Flow {

class PandorelAnalyticsEventDispatcher final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::Filter* _gamePlayEnter = nullptr;        // GamePlayState, StateEnter
  Engine::Ecs::Filter* _roundCompletedEnter = nullptr;  // RoundCompletedState, StateEnter
  Engine::Ecs::Filter* _roundFailedEnter = nullptr;     // RoundFailedState, StateEnter
  Engine::Ecs::Filter* _newUpgrades = nullptr;          // NewUpgradeSignal
  Engine::Ecs::Pool<NewUpgradeSignal>* _upgradeSignals = nullptr;
};

}  // namespace Modules::QX::Flow
