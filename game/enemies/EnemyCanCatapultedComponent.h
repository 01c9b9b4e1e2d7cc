// On a walker that can ride an enemy catapult: marks its entity as a possible rider, and plays
// the ride: sitting down on the seat and the flight onto the wall. The landing and the release
// 1.65 s later act on the rider's entity only while it is still the same live entity.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"
#include "engine/tween/Handles.h"
#include "framework/viewhub/ViewComponent.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Modules::QX::Enemies {

class EnemyCanCatapultedComponent
    : public Engine::CloneComponent<EnemyCanCatapultedComponent, ViewHub::ViewComponent> {
 public:
  // After landing, the rider stays out of the movers' and fighters' hands this long.
  static constexpr float FreeAfterLanding = 1.65f;
  static constexpr int SitKey = Engine::Anim::Animator::StringToHash("sit");
  static constexpr int FlyingKey = Engine::Anim::Animator::StringToHash("isFlying");

  EnemyCanCatapultedComponent() = default;
  // A copy belongs to no entity until it is spawned itself.
  EnemyCanCatapultedComponent(const EnemyCanCatapultedComponent& other)
      : CloneComponent(other), _animator(other._animator), _agent(other._agent), _root(other._root) {}
  EnemyCanCatapultedComponent& operator=(const EnemyCanCatapultedComponent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnSit();
  // One jump of the root to `point`; a flight time of 0 or less lands at once.
  Engine::Tween::SequenceHandle FlyToPoint(glm::vec3 point, float jumpPower, float flyTime);

  // The parts the editor binds; for objects built in code.
  void SetParts(Engine::Anim::Animator* animator, Engine::Nav::NavMeshAgent* agent, const Engine::Transform* root);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Land();
  void Release();
  bool Resolve(Engine::Ecs::World*& world, Engine::Ecs::Entity& entity) const { return _entity.Unpack(world, entity); }

  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ref<Engine::Nav::NavMeshAgent> _agent;
  Engine::Render::TransformRef _root;
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyCanCatapultedComponent, "Modules.QX.Enemies.EnemyCanCatapultedComponent");
