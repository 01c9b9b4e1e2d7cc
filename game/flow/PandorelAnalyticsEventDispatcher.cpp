// Round analytics at state entry, and the names of newly taken upgrades.
#include "game/flow/PandorelAnalyticsEventDispatcher.h"

#include <string>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/services/AnalyticsLevel.h"
#include "framework/states/Components.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/flow/SDKWrapper.h"

namespace Modules::QX::Flow {

namespace {
// Turns state entries and upgrade signals into analytics calls, holding no state of its own beyond
// the filters and the pool fetched in Init. It only reads the components and leaves their removal
// to the end of the frame.
constexpr std::string_view kNewBonusEvent = "player_newBonus_";
}

void PandorelAnalyticsEventDispatcher::Init(Engine::Ecs::Systems& systems) {
  Engine::Ecs::World& world = systems.GetWorld();
  _gamePlayEnter = &world.Filter<States::GamePlayState, States::StateEnter>().End();
  _roundCompletedEnter = &world.Filter<States::RoundCompletedState, States::StateEnter>().End();
  _roundFailedEnter = &world.Filter<States::RoundFailedState, States::StateEnter>().End();
  _newUpgrades = &world.Filter<NewUpgradeSignal>().End();
  _upgradeSignals = &world.GetPool<NewUpgradeSignal>();
}

void PandorelAnalyticsEventDispatcher::Run(Engine::Ecs::Systems& /*systems*/) {
  // The three tests are independent, so one frame may report more than one of them, but two
  // entities entering the same state together still give a single event.
  if (_gamePlayEnter->GetEntitiesCount() > 0) SDKWrapper::GetPandorelAnalytics().ProgressionStart();
  if (_roundCompletedEnter->GetEntitiesCount() > 0) SDKWrapper::GetPandorelAnalytics().ProgressionComplete();
  if (_roundFailedEnter->GetEntitiesCount() > 0) SDKWrapper::GetPandorelAnalytics().ProgressionFailed();
  for (const Engine::Ecs::Entity entity : *_newUpgrades) {
    const NewUpgradeSignal& signal = _upgradeSignals->Get(entity);
    // Skips just this signal; others in the same frame are still reported, each with its own
    // event.
    if (signal.IsLoadBonus) continue;
    // The upgrade's text is appended to the prefix, so a text of "X" would give player_newBonus_X.
    SDKWrapper::GetPandorelAnalytics().CustomEvent(
        std::string(kNewBonusEvent) + std::string(Data::PlayerUpgrades::UpgradeTypeToString(signal.Upgrade)));
  }
}

}  // namespace Modules::QX::Flow
