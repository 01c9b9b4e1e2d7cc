// The hero's maximum health.
#include "game/hero/MaxPlayerHPUpdate.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/StatsChange.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Recomputes the hero's health limit when a skin or MoreHP signal is present, then carries the
// cached health over to it. Run reads the cache, applies it through Player::SetHP and writes the
// result back, so the cache and the hero agree afterwards.
void MaxPlayerHPUpdate::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void MaxPlayerHPUpdate::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _skinSignals = &_world->Filter<UpdatePlayerSkinSignal>().End();
  _moreHP = &_world->Filter<AddMoreHPSignal>().End();
  _heroes = &_world->Filter<Player>().End();
}

float MaxPlayerHPUpdate::MaxHP(const Data::GameConfig& config, const Data::PlayerBonusesConfig* bonuses,
                               Data::PlayerUpgrades& upgrades) {
  float max = config.PlayerConfigs.Get(upgrades.CurrentSkin).HP;
  // The talents' change is added before the multiplier, so it is scaled too: base 100, change 20
  // and factor 1.5 give 180, not 170.
  if (upgrades.StatsChanged) max += upgrades.StatsChanged->HeathChange;
  const int level = upgrades.BonusLevel(Data::PlayerUpgradeType::MoreHP);
  // Level 0 means the upgrade was not taken; without the bonuses config the factor is left out.
  if (level >= 1 && bonuses != nullptr) {
    max *= Data::PlayerUpgradesExtension::GetUpgrade(bonuses->PlayerHPMultiplier, level);
  }
  return max;
}

void MaxPlayerHPUpdate::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_skinSignals->GetEntitiesCount() == 0 && _moreHP->GetEntitiesCount() == 0) return;

  auto& players = _world->GetPool<Player>();
  auto& moreHP = _world->GetPool<AddMoreHPSignal>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    Player& player = players.Get(hero);
    const float max = MaxHP(*_config, _bonuses, *_upgrades);
    // The bar comes first because SetHP clamps against the hero's maximum, which the bar holds;
    // the old limit would cut the health wrongly.
    if (Engine::UI::Slider* bar = player.HPBar.Get()) bar->SetMaxValue(max);
    player.SetHP(Data::PlayerDataSerializer::GetHP());
    for (const Engine::Ecs::Entity signal : *_moreHP) {
      // A fresh pick overrides the cached value just applied; a replayed one leaves it.
      if (!moreHP.Get(signal).IsLoaded) player.SetHP(max);
    }
    // Saves the value after clamping, so a cached -999 is replaced by the real full health.
    Data::PlayerDataSerializer::SaveHP(player.CurrentHP);
  }
}

}  // namespace Modules::QX::Hero
