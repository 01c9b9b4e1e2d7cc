// A catapult rider's seat and flight.
#include "game/enemies/EnemyCanCatapultedComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Scheduler.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

namespace {
// Links a walker's view to its entity, then plays its catapult ride as one tween sequence.
// FlyToPoint queues the jump, Land, the FreeAfterLanding wait and Release in that order, so each
// step starts when the one before it ends. Land and Release unpack `_entity`, which EntityInit
// must have filled first, and change no tags when that fails.
constexpr int SingleJump = 1;
}

// Points the entity's EnemyCanCatapulted at this component, which is how the catapult code reaches
// OnSit and FlyToPoint.
void EnemyCanCatapultedComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                             bool /*parentOnScene*/) {
  _entity = world.PackEntityWithWorld(entity);
  world.GetPool<EnemyCanCatapulted>().GetOrAdd(entity).View = this;
}

void EnemyCanCatapultedComponent::OnSit() {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetTrigger(SitKey);
}

Engine::Tween::SequenceHandle EnemyCanCatapultedComponent::FlyToPoint(glm::vec3 point, float jumpPower,
                                                                       float flyTime) {
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(FlyingKey, true);
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  Engine::Tween::SequenceHandle sequence = tweens.Sequence();
  const Engine::Ref<Engine::GameObject> self = GetGameObject();
  // Without a root there is no jump: the sequence begins with Land, and the release follows
  // FreeAfterLanding later.
  if (Engine::Transform* root = _root.Get()) {
    const Engine::Ref<Engine::GameObject> owner = &root->GetGameObject();
    sequence.Append(tweens.Jump([root] { return root->GetPosition(); },
                                [root](glm::vec3 position) { root->SetPosition(position); }, point, jumpPower,
                                SingleJump, std::max(flyTime, 0.0f)));
    // The jump writes through the raw `root` and the callbacks through `this`, so the link ties
    // the sequence to both objects being alive.
    sequence.SetTarget(root).SetLink([owner, self] { return static_cast<bool>(owner) && static_cast<bool>(self); });
  } else {
    sequence.SetLink([self] { return static_cast<bool>(self); });
  }
  sequence.AppendCallback([this] { Land(); });
  sequence.AppendInterval(FreeAfterLanding);
  sequence.AppendCallback([this] { Release(); });
  return sequence;
}

void EnemyCanCatapultedComponent::Land() {
  // Done before Resolve, so the flying pose ends even if the entity is gone.
  if (Engine::Anim::Animator* animator = _animator.Get()) animator->SetBool(FlyingKey, false);
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!Resolve(world, entity)) return;
  if (Engine::Nav::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(true);
  world->GetPool<OnWallTag>().GetOrAdd(entity);
  world->GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
}

// FlyingTag goes last: with a flight of 0.8 s the rider can be targeted from 0.8 s on but counts
// as flying until 0.8 + 1.65 = 2.45 s.
void EnemyCanCatapultedComponent::Release() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (Resolve(world, entity)) world->GetPool<FlyingTag>().Del(entity);
}

void EnemyCanCatapultedComponent::SetParts(Engine::Anim::Animator* animator, Engine::Nav::NavMeshAgent* agent,
                                           const Engine::Transform* root) {
  _animator = animator;
  _agent = agent;
  _root = root;
}

void EnemyCanCatapultedComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_agent", _agent, Engine::Optional);
  visitor.Field("_root", _root.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Enemies
