// A knight's look: its animator's idle, strike, rise and flight, and its death, in which the body
// greys, drops its bar, goes limp, then sinks into the ground before its entity goes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {
class GameObject;
}
namespace Engine::Nav {
class NavMeshAgent;
}
namespace Engine::Render {
class Material;
class MeshRenderer;
}  // namespace Engine::Render
namespace Modules::Physics {
class RagdollComponent;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightAnimation : public Engine::CloneComponent<PlayerKnightAnimation> {
 public:
  static constexpr int AttackKey = Engine::Anim::Animator::StringToHash("attack");
  static constexpr int MovementKey = Engine::Anim::Animator::StringToHash("movement");
  static constexpr int FlyingKey = Engine::Anim::Animator::StringToHash("isFlying");
  static constexpr int SpawnKey = Engine::Anim::Animator::StringToHash("spawn");
  // How deep a dead knight's body sinks before its entity goes.
  static constexpr float SinkDepth = 2.5f;

  void OnIdle();
  void OnAttack();
  void OnSpawn();
  // In the air for `flyTime` seconds of game time.
  void OnCatapulted(float flyTime);
  void OnDeath(float disappearAfter, Physics::RagdollComponent* ragdoll);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Anim::Animator> _animator;
  std::vector<Engine::Ref<Engine::Render::MeshRenderer>> _renderers;
  Engine::Ref<Engine::Render::Material> _dead;
  Engine::Ref<Engine::GameObject> _hpBar;
  Engine::Ref<Engine::Nav::NavMeshAgent> _agent;
};

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::PlayerKnightAnimation,
             "Modules.QX.PlayerAssistants.OrvaneComponents.PlayerKnightAnimation");
