// The enemy projectiles' arcs.
#include "game/battlefield/ProjectileFlyProcessing.h"

#include <cassert>

#include "engine/core/MathUtil.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

using ViewHub::OrvaneView;

// Computes each projectile's place afresh from its spawn time, start and target, so a long or
// missed frame causes no drift. Progress turns the clock into a share t, Run applies t evenly to x
// and z and feeds it through the curve for y. Spawned at 10 with a FlyTime of 2, a projectile at
// 10.5 has t = 0.25. Landed projectiles leave the filter and keep their last place.
float ProjectileFlyProcessing::Progress(const Projectile& projectile, float now) {
  const float flyTime = projectile.Config.FlyTime;
  if (!(flyTime > 0.0f)) return 1.0f;
  return Engine::Math::Clamp01((now - projectile.SpawnTime) / flyTime);
}

void ProjectileFlyProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

// The time service must be injected before this, as Run reads it unchecked.
void ProjectileFlyProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _flying = &_world->Filter<Projectile, OrvaneView>().Exc<LandedTag>().End();
}

void ProjectileFlyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& projectiles = _world->GetPool<Projectile>();
  auto& views = _world->GetPool<OrvaneView>();
  for (const Engine::Ecs::Entity entity : *_flying) {
    Engine::Transform* transform = views.Get(entity).Transform;
    if (transform == nullptr) continue;
    const Projectile& projectile = projectiles.Get(entity);
    const float t = Progress(projectile, _time->Time);
    const glm::vec3 from = projectile.Start;
    const glm::vec3 to = projectile.TargetPosition;
    // Only the curve shapes the height: above 1 it arcs over the landing point.
    const glm::vec3 position(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * projectile.Config.FlyCurve.Evaluate(t),
                             from.z + (to.z - from.z) * t);
    // Faces along the straight line from start to target for the whole flight; it does not tip
    // with the arc.
    transform->SetRotation(Engine::Math::LookRotation(to - from));
    transform->SetPosition(position);
  }
}

}  // namespace Modules::QX::Enemies
