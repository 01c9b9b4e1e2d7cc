// The hero's refresh on a change of hero, look or talents.
#include "game/hero/UpdatePlayerSkin.h"

#include <memory>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/StatsChange.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

// Rewrites the talent bonus and redraws the hero's look in each run that finds an
// UpdatePlayerSkinSignal. Run reads _upgrades without a check, so it is required, while the heroes
// config may be absent and then gives a default bonus.
void UpdatePlayerSkin::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Require(_upgrades);
}

void UpdatePlayerSkin::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<UpdatePlayerSkinSignal>().End();
  _heroes = &_world->Filter<Player>().End();
}

void UpdatePlayerSkin::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0) return;
  auto& players = _world->GetPool<Player>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    const PlayerHeroes::StatsChange talents =
        _heroesConfig != nullptr ? _heroesConfig->GetSumStatsTalents() : PlayerHeroes::StatsChange{};
    // An existing bonus object is overwritten in place, so whoever shares the pointer sees the new
    // values; the sum replaces the old one and never adds to it.
    if (_upgrades->StatsChanged) {
      *_upgrades->StatsChanged = talents;
    } else {
      _upgrades->StatsChanged = std::make_shared<PlayerHeroes::StatsChange>(talents);
    }
    // A hero without animations still gets its stats.
    if (PlayerAnimations* animations = players.Get(hero).Animations.Get()) animations->UpdateSkin();
  }
}

}  // namespace Modules::QX::Hero
