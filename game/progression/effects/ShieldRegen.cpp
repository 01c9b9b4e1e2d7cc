// The shield's regeneration.
#include "game/progression/effects/ShieldRegen.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "game/data/PlayerUpgrades.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Restores broken shields in one go, not bit by bit. It relies on the break time stored by
// ShieldHittedProcessing and on the config that OnNewUpgradeSignal copied into the shield.
void ShieldRegen::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_upgrades);
}

void ShieldRegen::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shields = &_world->Filter<Shield, ShieldVisual>().End();
}

void ShieldRegen::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _upgrades == nullptr) return;
  if (_upgrades->BonusLevels[Data::PlayerUpgradeType::Shield] <= 0) return;
  auto& shields = _world->GetPool<Shield>();
  for (const Engine::Ecs::Entity hero : *_shields) {
    Shield& shield = shields.Get(hero);
    // With a regeneration time of 5 and a break at 12, the shield returns in the first frame later
    // than 17; at exactly 17 it still waits. A shield with anything left is not topped up.
    if (shield.AdditionalHP > 0.0f || !(shield.Config.ShieldRegenTime < _time->Time - shield.ShieldBreakTime)) continue;
    shield.AdditionalHP = shield.Config.ShieldAdditionalHP;
    if (Engine::GameObject* look = _world->GetPool<ShieldVisual>().Get(hero).Shield.Get()) look->SetActive(true);
  }
}

}  // namespace Modules::QX::PlayerUpgrade
