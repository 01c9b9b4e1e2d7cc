// The Inspire talent's heal.
#include "game/meta/InspireTalentProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/hero/Components.h"
#include "game/progression/Components.h"

namespace Modules::QX::PlayerTalents {

// Turns in-round power-up signals into a heal, once the Inspire talent is bought. Run needs just
// one signal and then goes over the Player entities, so several signals in one run give the same
// result as one.
void InspireTalentProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_heroesConfig); }

void InspireTalentProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _powerUps = &_world->Filter<Progression::PowerUpSignal>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
}

void InspireTalentProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_powerUps->GetEntitiesCount() == 0 || _heroesConfig == nullptr) return;
  if (!_heroesConfig->IsRankTalentBought(PlayerHeroes::RankUpgradeType::Inspire)) return;
  auto& players = _world->GetPool<Hero::Player>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    Hero::Player& player = players.Get(hero);
    // The health bar's maximum serves as the maximum health, so the bar must be up to date when
    // the signal arrives. A hero without a bar is left as it is.
    if (const Engine::UI::Slider* bar = player.HPBar.Get()) player.SetHP(bar->GetMaxValue());
  }
}

}  // namespace Modules::QX::PlayerTalents
