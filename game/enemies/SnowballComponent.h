// A rolling snowball pushed by riders. The riders are enemy templates on the ball's object,
// pushing it in a pose of their own; when the ball breaks, its pieces scatter and sink and the
// riders go on as enemies of their own.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/viewhub/ViewComponent.h"

namespace Engine {
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace Modules::QX::Enemies {

class EnemyTemplate;

class SnowballComponent : public Engine::CloneComponent<SnowballComponent, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view PushingBool = "isPushing";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;

  void SetBallPushing(bool value);
  // The ball breaks: the whole ball hides, the broken one shows and its pieces fly apart with
  // `killForce`, shrinking away just before `disappearWaiter` seconds have passed.
  void OnDeath(float disappearWaiter, float killForce);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  static constexpr int PushingKey = Engine::Anim::Animator::StringToHash(PushingBool);

  std::vector<Engine::Ref<EnemyTemplate>> _enemies;
  Engine::Ref<Engine::GameObject> _snowball;
  Engine::Ref<Engine::GameObject> _snowBallDestroyed;
  std::vector<Engine::Ref<Engine::Rigidbody>> _snowBallParts;
  std::vector<Engine::Ref<Engine::Anim::Animator>> _enemiesAnimators;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::SnowballComponent, "Modules.QX.Enemies.SnowballComponent");
