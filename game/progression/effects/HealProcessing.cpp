// The Heal pick.
#include "game/progression/effects/HealProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "game/hero/Components.h"
#include "game/progression/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Sets the hero's health to the maximum of the health bar in each run that finds a HealSignal. The
// signals only act as a trigger, so several at once heal no more than one, and they are not
// removed here.
void HealProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Progression::HealSignal>().End();
  _tags = &_world->Filter<HealTag>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
}

void HealProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0) return;
  auto& players = _world->GetPool<Hero::Player>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    Hero::Player& player = players.Get(hero);
    // The bar is the source of the maximum, so a hero without one is left unchanged.
    if (const Engine::UI::Slider* bar = player.HPBar.Get()) player.SetHP(bar->GetMaxValue());
  }
  auto& tags = _world->GetPool<HealTag>();
  // Reached only along with a signal; until then a HealTag stays where it is.
  for (const Engine::Ecs::Entity tagged : *_tags) tags.Del(tagged);
}

}  // namespace Modules::QX::PlayerUpgrade
