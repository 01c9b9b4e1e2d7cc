// The hero's shot on the animation's attack event.
#include "game/hero/PlayerShotProcessing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/states/Components.h"
#include "game/flow/SoundController.h"
#include "game/hero/Components.h"
#include "game/hero/LiveTarget.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

// Turns the animation's attack event into a ShotSignal, a new entity that carries the start point
// and the target. Run picks the heroes that have the event, checks that their target still lives,
// fills the signal, and then tells the animation and the sound. The event component is only read
// here, not removed.
void PlayerShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _shooting = &_world->Filter<Player, AnimationAttackEventSignal>().End();
}

void PlayerShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _shooting->GetEntitiesCount() == 0) return;
  auto& players = _world->GetPool<Player>();
  auto& shots = _world->GetPool<ShotSignal>();
  for (const Engine::Ecs::Entity entity : *_shooting) {
    const Player& player = players.Get(entity);
    if (!IsLiveTarget(player.LookAtEntity)) continue;
    const Engine::Transform* shootPoint = player.ShootPoint();
    const Engine::Transform* target = player.LookAtTransform.Get();
    // Both transforms are read below, so a shot lacking either is dropped before a signal exists,
    // along with its animation call and sound.
    if (shootPoint == nullptr || target == nullptr) continue;

    ShotSignal& shot = shots.Add(_world->NewEntity());
    shot.ShootPoint = shootPoint->GetPosition();
    shot.Target = player.LookAtTransform;
    // The position is a snapshot taken at release, kept beside the handle and the entity of the
    // target.
    shot.TargetPosition = target->GetPosition();
    shot.TargetEntity = player.LookAtEntity;

    if (PlayerAnimations* animations = player.Animations.Get()) animations->OnShotComplete();
    if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnShoot();
  }
}

}  // namespace Modules::QX::Hero
