// Enemy deaths.
#include "game/enemies/EnemyDestroyer.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/physics/Components.h"
#include "framework/physics/RagdollComponent.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/SnowballComponent.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;

// Turns an enemy that has received a DestroySignal into a corpse. Run frees a snowball's riders,
// plays the death animation, throws the ragdoll, and leaves CorpseEffect and DestroyTag on the
// entity for what follows. Enemy is removed last, which takes the entity out of `_dying`, so a
// death is handled once, and out of the other filters that ask for Enemy.
void EnemyDestroyer::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void EnemyDestroyer::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _dying = &_world->Filter<Enemy, Physics::RagdollRef, Flow::DestroySignal, ViewHub::OrvaneView>().End();
}

void EnemyDestroyer::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_dying->GetEntitiesCount() == 0) return;

  auto& enemies = _world->GetPool<Enemy>();
  auto& ragdolls = _world->GetPool<Physics::RagdollRef>();
  auto& barrels = _world->GetPool<BarrelEnemy>();
  Engine::Random& random = Engine::Random::Global();
  // Without a config the ragdoll is still switched on but gets no push.
  const glm::vec3 push = _config != nullptr ? _config->OnKillRagdollForcePush : glm::vec3(0.0f);
  const float randomness = _config != nullptr ? _config->OnKillForceRandomness : 0.0f;

  for (const Entity entity : *_dying) {
    const Enemy& enemy = enemies.Get(entity);
    const float disappearWaiter = enemy.Config.DisappearWaiter;

    if (barrels.Has(entity)) {
      if (Engine::GameObject* barrel = barrels.Get(entity).Barrel.Get()) barrel->SetActive(false);
    }
    if (_world->GetPool<SnowBall>().Has(entity)) BreakSnowball(entity, disappearWaiter);

    if (EnemyAnimations* animations = enemy.Animations.Get()) animations->OnDeath();
    if (Physics::RagdollComponent* ragdoll = ragdolls.Get(entity).Ref.Get()) {
      ragdoll->ToggleRagdoll(true);
      const glm::vec2 r = random.InsideUnitCircle();
      // The spread acts on x and y only: r = (0.6, -0.8) with a randomness of 50 adds (30, -40, 0)
      // to the push.
      ragdoll->AddForce(push + glm::vec3(r.x * randomness, r.y * randomness, 0.0f));
    }

    CorpseEffect& corpse = _world->GetPool<CorpseEffect>().GetOrAdd(entity);
    // The corpse keeps its own reference to the animations, since the Enemy it is read from is
    // deleted below.
    corpse.Animations = enemy.Animations;
    corpse.DisappearWaiter = disappearWaiter;
    // A DisappearWaiter of 3 gives a DestroyTime of 6, twice the value handed to the corpse
    // effect.
    _world->GetPool<States::DestroyTag>().GetOrAdd(entity).DestroyTime = 2.0f * disappearWaiter;
    enemies.Del(entity);
  }
}

// Each rider that still exists becomes an enemy of its own on a new entity. It takes over the
// ball's line, or Center when the ball has none, and gets a SpawnedSignal.
void EnemyDestroyer::BreakSnowball(Entity ball, float disappearWaiter) {
  const SnowBall& snowball = _world->GetPool<SnowBall>().Get(ball);
  if (SnowballComponent* view = snowball.View.Get()) {
    view->SetBallPushing(false);
    view->OnDeath(disappearWaiter, _config != nullptr ? _config->SnowBallDestroyPower : 1.0f);
  }
  auto& lines = _world->GetPool<EnemyLine>();
  const Data::SpawnerType line = lines.Has(ball) ? lines.Get(ball).Line : Data::SpawnerType::Center;
  for (const Engine::Ref<EnemyTemplate>& ref : snowball.Enemies) {
    EnemyTemplate* rider = ref.Get();
    if (rider == nullptr) continue;
    // The rider leaves the ball's body, which sinks and goes with the ball's entity.
    rider->GetGameObject()->GetTransform().SetParent(nullptr, true);
    const Entity freed = _world->NewEntity();
    rider->Spawn(freed, *_world);
    lines.GetOrAdd(freed).Line = line;
    _world->GetPool<SpawnedSignal>().GetOrAdd(freed);
  }
}

}  // namespace Modules::QX::Enemies
