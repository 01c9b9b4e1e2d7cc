// The barrel's drop and roll.
#include "game/battlefield/BarrelFallProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/battlefield/BattlefieldTweens.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

namespace {

// Tipped over the wall's edge, lying on its side.
constexpr glm::vec3 TippedEuler{-90.0f, 0.0f, 90.0f};
// Degrees added per loop; at half a second each, a full turn takes 2 seconds.
constexpr glm::vec3 SpinStep{0.0f, 90.0f, 0.0f};
// One roll step, in the barrel's parent's space: away from the wall.
constexpr glm::vec3 RollStep{0.0f, 0.0f, -1.0f};

// Turns the model's object rather than the barrel's own transform, so the spin does not mix with
// the tilt and the roll that Drop runs there. The loop has no end of its own and lasts as long as
// the link holds.
void Spin(const Engine::Ref<Engine::GameObject>& visual) {
  Engine::GameObject* object = visual.Get();
  if (object == nullptr) return;
  Engine::Transform* t = &object->GetTransform();
  // The tween's functions keep a bare Transform pointer. The link tests this handle so that the
  // tween ends with the object and the pointer is not used after it.
  const Engine::Ref<Engine::GameObject> owner = object;
  // Euler angles rather than a rotation, so that each loop adds its quarter turn.
  Engine::Tween::Default()
      .To([t] { return t->GetLocalEulerAngles(); }, [t](glm::vec3 euler) { t->SetLocalEulerAngles(euler); },
          SpinStep, BarrelFallProcessing::SpinStepSeconds)
      .SetRelative()
      .SetEase(Engine::Tween::Ease::Linear)
      .SetLoops(-1, Engine::Tween::LoopType::Incremental)
      .SetTarget(t)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

}  // namespace

void BarrelFallProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void BarrelFallProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _used = &_world->Filter<Barrel, ViewHub::OrvaneView, PlayerInteractedSignal>().End();
}

void BarrelFallProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // A missing config stops the work before any barrel is paid for or switched over.
  if (_used->GetEntitiesCount() == 0 || _config == nullptr) return;
  auto& barrels = _world->GetPool<Barrel>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Engine::Ecs::Entity entity : *_used) {
    // Taken once per used barrel, so two dropped in the same frame lower the count by 2.
    Data::PlayerDataSerializer::AddBarrelsBought(-1);
    const Barrel& barrel = barrels.Get(entity);
    if (Engine::Nav::NavMeshObstacle* obstacle = barrel.Obstacle.Get()) obstacle->SetEnabled(false);
    // BarrelTemplate switched the box off at spawn; it stays on from here until the sequence in
    // Drop completes.
    if (Engine::Collider* killBox = barrel.KillBox.Get()) killBox->SetEnabled(true);
    if (Engine::GameObject* bar = barrel.ProgressBar.Get()) bar->SetActive(false);
    if (Engine::Transform* transform = views.Get(entity).Transform) Drop(barrel, *transform);
  }
}

// Builds the fall as one sequence in which the move outward overlaps the second half of the tilt.
// With a rotate time of 1, a float time of 2 and a step of 0.1, the tilt runs from 0 to 1, the
// move outward from 0.5 to 1.5, the float down from 1.5 to 3.5 and the roll from 3.5 to 11.5.
void BarrelFallProcessing::Drop(const Barrel& barrel, Engine::Transform& transform) const {
  const float rotate = _config->BarrelInitRotateTime;
  const float floatDown = _config->BarrelFloatDownTime;
  const float step = _config->BarrelOneStepMoveTime;
  const glm::vec3 fallPoint = barrel.FallPoint;
  Engine::Transform* t = &transform;
  // These handles are copied because the callbacks run after Drop has returned, when the reference
  // to the Barrel component may no longer hold. Each callback tests its handle before use.
  const Engine::Ref<Engine::GameObject> visual = barrel.Visual;
  const Engine::Ref<Engine::Fx::ParticleSystem> fallDown = barrel.FallDown;
  const Engine::Ref<Engine::Fx::ParticleSystem> roll = barrel.Roll;
  const Engine::Ref<Engine::Collider> killBox = barrel.KillBox;

  // Over the edge: out above the fall point. Only the tilt runs before this move starts, so the
  // height it keeps is the barrel's height now.
  const glm::vec3 aboveFallPoint{fallPoint.x, transform.GetPosition().y, fallPoint.z};

  Engine::Tween::Default()
      .Sequence()
      .Append(BattlefieldTweens::LocalRotateTo(transform, TippedEuler, rotate).OnComplete([visual] { Spin(visual); }))
      .Insert(rotate / 2.0f,
              BattlefieldTweens::MoveTo(transform, aboveFallPoint, rotate).SetEase(Engine::Tween::Ease::Linear))
      .Append(BattlefieldTweens::MoveTo(transform, fallPoint, floatDown).SetEase(Engine::Tween::Ease::Linear))
      .AppendCallback([fallDown, roll] {
        // Runs once the barrel has reached the fall point and before its first roll step.
        if (Engine::Fx::ParticleSystem* particles = fallDown.Get()) particles->DetachAndPlay();
        if (Engine::Fx::ParticleSystem* particles = roll.Get()) particles->Play();
      })
      .Append(BattlefieldTweens::LocalMoveBy(transform, RollStep, step)
                  .SetEase(Engine::Tween::Ease::Linear)
                  .SetLoops(RollSteps, Engine::Tween::LoopType::Incremental))
      .OnComplete([killBox] {
        // Comes after the last roll loop: 80 steps of 0.1 seconds keep the box on for 8 seconds of
        // rolling.
        if (Engine::Collider* box = killBox.Get()) box->SetEnabled(false);
      })
      .SetTarget(t);
}

}  // namespace Modules::QX::Enemies
