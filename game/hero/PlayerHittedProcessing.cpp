// Damage to the hero.
#include "game/hero/PlayerHittedProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/utils/Misc.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Applies damage that arrives as a signal component on the hero's own entity. Health goes down
// through Player::SetHP, and a fatal blow leaves a DestroySignal on that same entity, which is
// what PlayerDestroyer's filter looks for.
void PlayerHittedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _hitted = &_world->Filter<Player, Enemies::EnemyHittedSignal>().Exc<ReviveInProgressTag>().End();
}

void PlayerHittedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0) return;

  auto& players = _world->GetPool<Player>();
  auto& hits = _world->GetPool<Enemies::EnemyHittedSignal>();
  bool hitted = false;
  for (const Engine::Ecs::Entity hero : *_hitted) {
    Player& player = players.Get(hero);
    player.SetHP(player.CurrentHP - hits.Get(hero).Damage);
    // SetHP limits health only from above, so a heavy blow can take it below 0 and a test for
    // exactly 0 would miss it. GetOrAdd copes with a hero that already carries the signal.
    if (player.CurrentHP <= 0.0f) _world->GetPool<Flow::DestroySignal>().GetOrAdd(hero);
    hitted = true;
  }
  if (!hitted) return;
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnPlayerHit();
  Utils::Misc::PlayVibro(HitHaptic);
}

}  // namespace Modules::QX::Hero
