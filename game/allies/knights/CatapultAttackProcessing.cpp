// The catapult's reload.
#include "game/allies/knights/CatapultAttackProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerAssistants {

// Times the catapult's swings through the WaitTimer component: a catapult without one is ready,
// and each path that handles a ready catapult gives it one. Run first applies the hold after an
// upgrade, then, in unpaused play, starts swings and sets the reload for the owned level. It only
// starts the animation; the knight is thrown elsewhere, on the animation's attack event.
void CatapultAttackProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
}

void CatapultAttackProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _ready = &_world->Filter<Catapult>().Exc<States::WaitTimer>().End();
  _upgraded = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
}

void CatapultAttackProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _upgrades == nullptr) return;
  const int level = _upgrades->BonusLevel(Data::PlayerUpgradeType::Catapult);
  if (level <= 0) return;
  auto& timers = _world->GetPool<States::WaitTimer>();
  if (_upgraded->GetEntitiesCount() > 0) {
    // This runs before the play and pause checks, so the hold is set even outside play. A catapult
    // already reloading is not in _ready and keeps its remaining time.
    for (const Engine::Ecs::Entity catapult : *_ready) timers.Add(catapult).RemainingTime = DelayAfterUpgrade;
  }
  if (_gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  const float reload = Data::PlayerUpgradesExtension::GetUpgrade(_config->ReloadCatapult, level);
  auto& catapults = _world->GetPool<Catapult>();
  for (const Engine::Ecs::Entity entity : *_ready) {
    const Catapult& catapult = catapults.Get(entity);
    if (!catapult.FlyPoints.empty()) {
      if (CatapultAnimation* animation = catapult.Animation.Get()) animation->OnAttack();
    }
    // Set outside the check for free points, so a catapult with nowhere to throw does not test
    // again every frame.
    timers.Add(entity).RemainingTime = reload;
  }
}

}  // namespace Modules::QX::PlayerAssistants
