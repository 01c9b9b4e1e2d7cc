// The start of the hero's shots.
#include "game/hero/PlayerTryToShoot.h"

#include <cassert>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/StatsChange.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/hero/LiveTarget.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

// Starts shots by pairing a cooldown with a shot animation of matching pace. Run passes over
// heroes that are reloading, being revived, stunned or without a live target, and gives the others
// a Reload component whose time comes from ReloadTime. That component takes the hero out of the
// filter, so no new shot starts until it is removed.
float PlayerTryToShoot::ReloadTime(const Data::PlayerUpgrades& upgrades, const Data::GameConfig& config,
                                   const Data::PlayerBonusesConfig* bonuses) {
  float reload = upgrades.StatsChanged != nullptr ? upgrades.StatsChanged->AttackSpeedChange : 0.0f;
  // Zero stands for no talent change, so the reload time of the current hero applies.
  if (reload == 0.0f) reload = config.PlayerConfigs.Get(upgrades.CurrentSkin).ReloadTime;
  const auto level = upgrades.BonusLevels.find(Data::PlayerUpgradeType::DecreaseReload);
  // A stored level of 0 counts the same as no entry, and missing bonuses leave the time
  // unmultiplied.
  if (level != upgrades.BonusLevels.end() && level->second >= 1 && bonuses != nullptr) {
    // With a reload of 2.0 and a multiplier of 0.8, for example, the result is 1.6 seconds.
    reload *= Data::PlayerUpgradesExtension::GetUpgrade(bonuses->ReloadTimeMultiplier, level->second);
  }
  return reload;
}

void PlayerTryToShoot::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_playerBonusesConfig);
  injector.Fill(_playerUpgrades);
}

void PlayerTryToShoot::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _heroes = &_world->Filter<Player>().Exc<Reload, ReviveInProgressTag>().End();
}

void PlayerTryToShoot::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  // The bonuses are not tested here because ReloadTime accepts null for them.
  if (_config == nullptr || _playerUpgrades == nullptr) return;
  auto& players = _world->GetPool<Player>();
  auto& stunned = _world->GetPool<Stunned>();
  auto& reloads = _world->GetPool<Reload>();
  for (const Engine::Ecs::Entity entity : *_heroes) {
    const Player& player = players.Get(entity);
    // A hero stopped here gets no cooldown, so it can start a shot in the first run after the stun
    // ends.
    if (!IsLiveTarget(player.LookAtEntity) || stunned.Has(entity)) continue;
    const float reload = ReloadTime(*_playerUpgrades, *_config, _playerBonusesConfig);
    // Add relies on the filter's exclusion of Reload: the hero cannot have one yet.
    reloads.Add(entity).RemainingTime = reload;
    if (PlayerAnimations* animations = player.Animations.Get()) {
      // The pace is set before OnShoot so that the new shot begins with it.
      animations->SetShotReload(reload);
      animations->OnShoot();
    }
  }
}

}  // namespace Modules::QX::Hero
