// Knights letting go and striking.
#include "game/allies/knights/KnightFight.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Scheduler.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/PlayerKnightAnimation.h"
#include "game/enemies/Components.h"

namespace Modules::QX::PlayerAssistants::KnightFight {

namespace {
// Holds the two steps that end or carry on a knight's fight, both working only on the world and
// entities passed in. DropTarget idles the knight, optionally halts its agent and frees the enemy,
// then removes Targeted. Strike turns the knight, plays the swing and sets the WaitTimer that
// spaces out blows.
constexpr float TurnSeconds = 0.2f;
}

void DropTarget(Engine::Ecs::World& world, Engine::Ecs::Entity knight, bool releaseVictim, bool stopAgent) {
  auto& knights = world.GetPool<PlayerKnight>();
  if (knights.Has(knight)) {
    if (PlayerKnightAnimation* animations = knights.Get(knight).Animations.Get()) animations->OnIdle();
  }
  auto& agents = world.GetPool<Physics::NavMeshAgentRef>();
  if (stopAgent && agents.Has(knight)) {
    Engine::Nav::NavMeshAgent* agent = agents.Get(knight).Ref.Get();
    // An agent that is missing or disabled is left untouched.
    if (agent != nullptr && agent->IsEnabled()) agent->SetStopped(true);
  }
  auto& targets = world.GetPool<Targeted>();
  Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
  // With releaseVictim the knight must hold a Targeted, as it is read without a Has check. If the
  // enemy entity no longer exists, Unpack fails and there is nothing to release.
  if (releaseVictim && world.Unpack(targets.Get(knight).TargetEntity, enemy)) {
    world.GetPool<Enemies::Victim>().Del(enemy);
    world.GetPool<Enemies::FightingTag>().Del(enemy);
  }
  // Removed last, because the release above still reads the target from it.
  targets.Del(knight);
}

void Strike(Engine::Ecs::World& world, Engine::Ecs::Entity knight, Engine::Ecs::Entity enemy, float reload) {
  auto& views = world.GetPool<ViewHub::OrvaneView>();
  Engine::Transform* self = views.Has(knight) ? views.Get(knight).Transform : nullptr;
  const Engine::Transform* other = views.Has(enemy) ? views.Get(enemy).Transform : nullptr;
  if (self != nullptr && other != nullptr) {
    glm::vec3 direction = other->GetPosition() - self->GetPosition();
    // Dropping the height keeps the knight upright: an offset of (3, 2, 4) becomes (3, 0, 4).
    direction.y = 0.0f;
    // Nearly equal ground positions, under 0.0001 apart, give no direction to face, so the turn is
    // skipped but the swing still happens.
    if (glm::dot(direction, direction) > 1e-8f) {
      const Engine::Ref<Engine::GameObject> owner = &self->GetGameObject();
      Engine::Tween::Default()
          .To([self] { return self->GetRotation(); }, [self](glm::quat q) { self->SetRotation(q); },
              Engine::Math::LookRotation(direction), TurnSeconds)
          .SetTarget(self)
          .SetLink([owner] { return static_cast<bool>(owner); });
    }
  }
  auto& knights = world.GetPool<PlayerKnight>();
  if (knights.Has(knight)) {
    if (PlayerKnightAnimation* animations = knights.Get(knight).Animations.Get()) {
      // Idle is asked for first, so that the attack is the last request the animation receives.
      animations->OnIdle();
      animations->OnAttack();
    }
  }
  // Overwrites a running timer instead of adding to it: with 0.4 s left and a reload of 1.5, the
  // wait becomes 1.5.
  world.GetPool<States::WaitTimer>().GetOrAdd(knight).RemainingTime = reload;
}

}  // namespace Modules::QX::PlayerAssistants::KnightFight
