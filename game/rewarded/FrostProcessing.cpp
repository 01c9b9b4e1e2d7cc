// The frost's play, freeze and thaw.
#include "game/rewarded/FrostProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "game/data/AdsConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/BoostVisualComponents.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Rewarded {

// Runs the frost boost in three independent steps within one Run: a purchase plays the visuals and
// the sound, a frost signal freezes the enemies, and a freeze entity whose timer is gone thaws
// them. The steps share no flag; they are linked only through entities and their components. The
// signals are read here but not removed.
void FrostProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_adsConfig); }

void FrostProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _bought = &_world->Filter<FrostSignal>().End();
  _visuals = &_world->Filter<FrostVisual>().End();
  _frost = &_world->Filter<DoEnemyFrostSignal>().End();
  _expired = &_world->Filter<EnemiesFrozenTag>().Exc<States::WaitTimer>().End();
  _enemies = &_world->Filter<Enemies::Enemy>().End();
}

void FrostProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // Several purchases in the same run still play each visual and the sound once.
  if (_bought->GetEntitiesCount() > 0) {
    auto& visuals = _world->GetPool<FrostVisual>();
    for (const Engine::Ecs::Entity entity : *_visuals) {
      if (FrostVisualComponent* visual = visuals.Get(entity).View.Get()) visual->PlayAnimation();
    }
    if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnFreezeStrike();
  }
  // One Freeze per run however many signals there are, so climb times are moved on only once.
  if (_frost->GetEntitiesCount() > 0) Freeze();
  if (_expired->GetEntitiesCount() > 0) Thaw();
}

// Stops each enemy's animator after its frost calls and shifts climb starts. A climb begun at 10
// and frozen at 12 for 3 seconds gets start 13, so at 15 it is again 2 seconds in. Enemies without
// animations still have their climb shifted.
void FrostProcessing::Freeze() {
  const float frostTime = _adsConfig != nullptr ? _adsConfig->RewardedConfig.FrostTime : 0.0f;
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  auto& climbing = _world->GetPool<Enemies::Climbing>();
  for (const Engine::Ecs::Entity entity : *_enemies) {
    if (Enemies::EnemyAnimations* animations = enemies.Get(entity).Animations.Get()) {
      animations->RewardedFroze();
      animations->OnFrost();
      animations->SetAnimatorActive(false);
    }
    // The climb is timed from its start: moved on by the frost, it resumes where it stopped.
    if (climbing.Has(entity)) climbing.Get(entity).StartTime += frostTime;
  }
  const Engine::Ecs::Entity freeze = _world->NewEntity();
  _world->GetPool<EnemiesFrozenTag>().Add(freeze);
  _world->GetPool<Flow::EnemiesPausedTag>().Add(freeze);
  // Has to be added within this call: Run counts tags without a timer right afterwards, and a
  // freeze entity lacking one would be thawed in the same run.
  _world->GetPool<States::WaitTimer>().Add(freeze).RemainingTime = frostTime;
  _world->GetPool<LevelSpawner::LevelEntityTag>().Add(freeze);
  _world->GetPool<Flow::RemoveOnNextLevelTag>().Add(freeze);
}

void FrostProcessing::Thaw() {
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  for (const Engine::Ecs::Entity entity : *_enemies) {
    if (Enemies::EnemyAnimations* animations = enemies.Get(entity).Animations.Get()) {
      animations->OnUnfrost();
      animations->SetAnimatorActive(true);
    }
  }
  // Deleting the entity also takes its pause marker away and empties the filter; left in place, it
  // would cause a thaw on every run.
  for (const Engine::Ecs::Entity freeze : *_expired) _world->DelEntity(freeze);
}

}  // namespace Modules::QX::Rewarded
