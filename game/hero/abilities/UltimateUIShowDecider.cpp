// Offering the ultimate.
#include "game/hero/abilities/UltimateUIShowDecider.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/UltimateButtonUI.h"

namespace Modules::QX::PlayerHeroes {

// Answers the tag that UltimateButtonUI::OnShow leaves on its screen. Run works out once whether
// the ultimate is offered, calls Show on the button of each tagged screen if it is, and removes
// the tag, so a screen is not looked at again until its next showing.
void UltimateUIShowDecider::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
}

void UltimateUIShowDecider::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shown = &_world->Filter<UI::UltimateButtonUIView, Components::UltimateUIShownTag>().End();
}

void UltimateUIShowDecider::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shown->GetEntitiesCount() == 0) return;
  // Also guards the read of _upgrades in the loop, which happens only when this is true.
  const bool offered = _heroesConfig != nullptr && _upgrades != nullptr &&
                       _heroesConfig->IsRankTalentBought(RankUpgradeType::SuperAttack);
  auto& views = _world->GetPool<UI::UltimateButtonUIView>();
  auto& tags = _world->GetPool<Components::UltimateUIShownTag>();
  for (const Engine::Ecs::Entity screen : *_shown) {
    // A refusal needs no call, since OnShow has already hidden the button.
    if (offered) {
      if (UI::UltimateButtonUI* button = views.Get(screen).View.Get()) button->Show(_upgrades->CurrentSkin);
    }
    tags.Del(screen);
  }
}

}  // namespace Modules::QX::PlayerHeroes
