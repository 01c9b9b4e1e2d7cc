// The field objects of the upgrades, set from the mirror.
#include "game/progression/effects/OnNewUpgradeSignal.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade::Systems {

namespace {

using Data::PlayerUpgradeType;

// Brings barricades, spike traps, shield and blade ring in line with the upgrade levels. Run only
// asks whether a signal is there, so several in one frame cause a single pass, and everything is
// worked out from the current levels, not from what changed. Barricades and traps are switched by
// their index in the list; UpdateHero does the hero's part. The Shield component written there is
// the one that ShieldHittedProcessing drains and ShieldRegen refills. References that do not
// resolve are passed over.
void SetActive(const ObjectRef& object, bool active) {
  if (Engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

void OnNewUpgradeSignal::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void OnNewUpgradeSignal::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _barricades = &_world->Filter<Barricade>().End();
  _spikes = &_world->Filter<Spike>().End();
  _heroes = &_world->Filter<Hero::Player, ShieldVisual, BladeCircle>().End();
}

void OnNewUpgradeSignal::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _upgrades == nullptr) return;
  auto& levels = _upgrades->BonusLevels;

  const int barricades = levels[PlayerUpgradeType::Barricade];
  for (const Engine::Ecs::Entity entity : *_barricades) {
    const auto& objects = _world->GetPool<Barricade>().Get(entity).Barricades;
    // At level 2 with four objects, indices 0 and 1 are on and 2 and 3 off; at level 0 all are
    // off.
    for (std::size_t j = 0; j < objects.size(); ++j) SetActive(objects[j], static_cast<int>(j) < barricades);
  }

  for (const Engine::Ecs::Entity hero : *_heroes) UpdateHero(hero);

  const int spikes = levels[PlayerUpgradeType::Spikes];
  for (const Engine::Ecs::Entity entity : *_spikes) {
    const auto& traps = _world->GetPool<Spike>().Get(entity).SpikeTransforms;
    for (std::size_t j = 0; j < traps.size(); ++j) {
      // The same index rule as for the barricades, except that the list holds transforms, so the
      // object is reached through them.
      if (Engine::Transform* trap = traps[j].Get()) trap->GetGameObject().SetActive(static_cast<int>(j) < spikes);
    }
  }
}

void OnNewUpgradeSignal::UpdateHero(Engine::Ecs::Entity hero) {
  auto& levels = _upgrades->BonusLevels;
  const ShieldVisual& visual = _world->GetPool<ShieldVisual>().Get(hero);
  // Switched off first, so a level of 0 needs no branch of its own for the look.
  SetActive(visual.Shield, false);
  const int shield = levels[PlayerUpgradeType::Shield];
  auto& shields = _world->GetPool<Shield>();
  if (shield > 0) {
    SetActive(visual.Shield, true);
    const Data::ShieldConfig config =
        _bonuses != nullptr ? Data::PlayerUpgradesExtension::GetUpgrade(_bonuses->ShieldConfig, shield)
                            : Data::ShieldConfig{};
    // The whole component is replaced: full strength, break time back to 0, and a copy of this
    // level's config, from which ShieldRegen later takes its time and amount. A broken shield is
    // therefore whole again at once. Without the bonuses config the default values are used.
    shields.GetOrAdd(hero) = Shield{config.ShieldAdditionalHP, 0.0f, config};
  } else if (shields.Has(hero)) {
    // Taken away (a world's first level resets it): nothing is left to absorb a blow.
    shields.Del(hero);
  }

  const BladeCircle& ring = _world->GetPool<BladeCircle>().Get(hero);
  SetActive(ring.Visual, false);
  const int blades = levels[PlayerUpgradeType::BladeCircle];
  // Without the upgrade only the ring's visual is switched off; the single blades keep the state
  // they had.
  if (blades <= 0) return;
  SetActive(ring.Visual, true);
  // At level 2 the indices 0, 1 and 2 show, which makes three blades.
  for (std::size_t i = 0; i < ring.Blades.size(); ++i) SetActive(ring.Blades[i], i == 0 || static_cast<int>(i) <= blades);
}

}  // namespace Modules::QX::PlayerUpgrade::Systems
