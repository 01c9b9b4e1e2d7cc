// The snowball's riders and its break.
#include "game/enemies/SnowballComponent.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Scheduler.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyTemplate.h"

namespace Modules::QX::Enemies {

namespace {

// Ties a snowball to its riders and plays its break. EntityInit collects the riders' animators and
// publishes the rider list and the view on the entity; SetBallPushing works on those animators, so
// it needs EntityInit to have run. OnDeath swaps the whole ball for the broken one, throws the
// pieces and gives each its own delayed shrink.
constexpr float ShrinkSeconds = 0.2f;
constexpr float ShrinkTo = 0.01f;

}  // namespace

void SnowballComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  // Starting from an empty list keeps a repeated EntityInit from holding the same animator twice.
  _enemiesAnimators.clear();
  for (const Engine::Ref<EnemyTemplate>& rider : _enemies) {
    const EnemyTemplate* view = rider.Get();
    if (view == nullptr) continue;
    if (auto* animator = view->GetGameObject()->GetComponentInChildren<Engine::Anim::Animator>(true)) {
      _enemiesAnimators.emplace_back(animator);
    }
  }
  SnowBall& ball = world.GetPool<SnowBall>().GetOrAdd(entity);
  // The full list is copied, including any empty references the loop above skipped.
  ball.Enemies = _enemies;
  ball.View = this;
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
}

void SnowballComponent::SetBallPushing(bool value) {
  for (const Engine::Ref<Engine::Anim::Animator>& ref : _enemiesAnimators) {
    if (Engine::Anim::Animator* animator = ref.Get()) animator->SetBool(PushingKey, value);
  }
}

void SnowballComponent::OnDeath(float disappearWaiter, float killForce) {
  if (Engine::GameObject* whole = _snowball.Get()) whole->SetActive(false);
  if (Engine::GameObject* broken = _snowBallDestroyed.Get()) broken->SetActive(true);

  Engine::Random& random = Engine::Random::Global();
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // With disappearWaiter at 2.0 the shrink starts at 1.8 s and ends at 2.0 s. Below 0.2 the wait
  // is clamped to zero and the shrink ends later than disappearWaiter.
  const float wait = std::max(0.0f, disappearWaiter - ShrinkSeconds);
  for (const Engine::Ref<Engine::Rigidbody>& ref : _snowBallParts) {
    Engine::Rigidbody* piece = ref.Get();
    if (piece == nullptr) continue;
    piece->SetUseGravity(true);
    // A kinematic body ignores forces, so this has to come before the impulse.
    piece->SetKinematic(false);
    // The random point sets both direction and strength, so a piece gets anything from almost no
    // push up to killForce, always within the XY plane.
    const glm::vec2 r = random.InsideUnitCircle();
    piece->AddForce(glm::vec3(r.x * killForce, r.y * killForce, 0.0f), Engine::ForceMode::Impulse);

    const Engine::Ref<Engine::Rigidbody> link = piece;
    // The target is a hundredth of the piece's own scale, so pieces of different sizes keep their
    // proportions: 2.0 shrinks to 0.02.
    const glm::vec3 small = piece->GetGameObject()->GetTransform().GetLocalScale() * ShrinkTo;
    tweens
        .To([link] { return link->GetGameObject()->GetTransform().GetLocalScale(); },
            [link](glm::vec3 s) { link->GetGameObject()->GetTransform().SetLocalScale(s); }, small, ShrinkSeconds)
        .SetDelay(wait)
        .OnStart([link] {
          // Going kinematic as the shrink starts stops gravity and the earlier impulse from moving
          // the piece any further.
          if (Engine::Rigidbody* body = link.Get()) body->SetKinematic(true);
        })
        .SetTarget(piece->GetGameObject())
        .SetLink([link] { return static_cast<bool>(link); });
  }
}

void SnowballComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_enemies", _enemies, Engine::Optional);
  visitor.Field("_snowball", _snowball, Engine::Optional);
  visitor.Field("_snowBallDestroyed", _snowBallDestroyed, Engine::Optional);
  visitor.Field("_snowBallParts", _snowBallParts, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
