// The sweep along a fallen ladder.
#include "game/battlefield/LadderKillOnFallProcessing.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/physics/EntityLookup.h"
#include "framework/states/Components.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Waits for fallen-ladder traces to lose their timer, then sweeps once along each and marks the
// enemies found. The filter does the waiting: a trace enters it when WaitTimer is gone and leaves
// it when Run deletes LadderFallen. Sweep fills the shared hit buffer and Kill judges each hit, so
// the buffer holds only the latest sweep's results.
void LadderKillOnFallProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _traces = &_world->Filter<LadderFallen>().Exc<States::WaitTimer>().End();
}

void LadderKillOnFallProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_traces->GetEntitiesCount() == 0) return;
  auto& fallen = _world->GetPool<LadderFallen>();
  for (const Engine::Ecs::Entity trace : *_traces) {
    Sweep(trace);
    // Deleted even when Sweep returned early, so a trace with missing ends is not tried again
    // every run.
    fallen.Del(trace);
  }
}

void LadderKillOnFallProcessing::Sweep(Engine::Ecs::Entity trace) {
  const LadderFallen& ladder = _world->GetPool<LadderFallen>().Get(trace);
  const Engine::Transform* begin = ladder.Begin.Get();
  const Engine::Transform* end = ladder.End.Get();
  // A trace whose ladder object is gone has nothing left to lie on the ground.
  if (begin == nullptr || end == nullptr) return;
  // Both ends are read now rather than at the push, which gives the line where the ladder came to
  // lie.
  const glm::vec3 origin = begin->GetPosition();
  const glm::vec3 along = end->GetPosition() - origin;
  const float distance = glm::length(along);
  // Dividing by a length near zero would give no usable direction. For an along of (0, 0, 4) the
  // distance is 4 and the direction (0, 0, 1).
  const glm::vec3 direction = distance < MinimumLength ? glm::vec3(0.0f) : along / distance;
  const int count = Engine::Physics::SphereCastNonAlloc(origin, SweepRadius, direction, _hits, distance,
                                                        Data::UsefulConst::EnemyLayer());
  // Only the first count entries belong to this sweep; those after them may be left from an
  // earlier one.
  for (int i = 0; i < count; ++i) Kill(_hits[static_cast<std::size_t>(i)]);
}

void LadderKillOnFallProcessing::Kill(const Engine::Physics::RaycastHit& hit) {
  if (hit.Collider == nullptr) return;
  const Engine::Ecs::Entity entity = Physics::EntityOf(hit.Collider->GetGameObject());
  if (entity == Engine::Ecs::NullEntity || !_world->IsEntityAlive(entity)) return;
  if (!_world->GetPool<Enemy>().Has(entity) || _world->GetPool<BossTag>().Has(entity)) return;
  if (_world->GetPool<Climbing>().Has(entity) && !_world->GetPool<OnBarricade>().Has(entity)) return;
  // GetOrAdd, because an enemy with several colliders can be hit more than once in a sweep.
  _world->GetPool<Flow::DestroySignal>().GetOrAdd(entity);
}

}  // namespace Modules::QX::Enemies
