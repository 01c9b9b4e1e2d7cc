// The air strike's play and its hit.
#include "game/rewarded/AirStrikeProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/AdsConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/SoundController.h"
#include "game/hero/Components.h"
#include "game/rewarded/BoostVisualComponents.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Rewarded {

// Runs the air strike in two separate steps. AirStrikeSignal starts the effect's animation and the
// sound, and AirStrikeDamageSignal, sent by the effect object at its animation event, puts the
// damage on the enemies. The two steps share no state, so the time between them is set by the
// animation.
void AirStrikeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_adsConfig); }

void AirStrikeProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _bought = &_world->Filter<AirStrikeSignal>().End();
  _visuals = &_world->Filter<AirStrikeVisual>().End();
  _hit = &_world->Filter<AirStrikeDamageSignal>().End();
  _enemies = &_world->Filter<Enemies::Enemy>().End();
}

void AirStrikeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_bought->GetEntitiesCount() > 0) {
    auto& visuals = _world->GetPool<AirStrikeVisual>();
    for (const Engine::Ecs::Entity entity : *_visuals) {
      if (AirStrikeVisualComponent* visual = visuals.Get(entity).View.Get()) visual->PlayAnimation();
    }
    if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnAirStrike();
  }
  // Tests only that a signal is there, so two in one frame still deal the damage once.
  if (_hit->GetEntitiesCount() > 0) {
    const float damage = _adsConfig != nullptr ? _adsConfig->RewardedConfig.AirStrikeDamage : 0.0f;
    auto& hits = _world->GetPool<Hero::HittedSignal>();
    // Added to what is there, so other hits of the frame count too: 10 already stored and a strike
    // of 50 make 60.
    for (const Engine::Ecs::Entity enemy : *_enemies) hits.GetOrAdd(enemy).Damage += damage;
  }
}

}  // namespace Modules::QX::Rewarded
