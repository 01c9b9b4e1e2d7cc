// Drone flight.
#include "game/allies/DroneFlyProcessing.h"

#include <cmath>

#include <glm/gtx/norm.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

namespace {

// Below this a direction has no heading to turn to.
constexpr float ZeroSqrMagnitude = 9.9999994e-11f;
// A target straight ahead or behind on z would leave the drone turning edge-on to the camera:
// it is given a little depth to face.
constexpr float MinFacingDepth = 0.08f;
// Replaces a depth below MinFacingDepth on either side of zero, so the drone then always faces
// positive z: offsets of (2, 0, 0.05) and (2, 0, -0.05) are both faced as (2, 0, 0.3).
constexpr float FacingDepth = 0.3f;
// Normalising a shorter vector gives zero, as the engine's vectors do.
constexpr float NormalizeEpsilon = 1e-5f;

}  // namespace

using Engine::Ecs::Entity;
using ViewHub::OrvaneView;

void DroneFlyProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void DroneFlyProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _drones = &_world->Filter<Drone, OrvaneView>().End();
  _heroes = &_world->Filter<Hero::Player, OrvaneView>().End();
}

// Sends each drone to one of two points: the hover point of its target while it has a DroneTarget,
// otherwise its post beside the hero. The choice is made afresh on every run, so removing the
// component is enough to bring a drone back.
void DroneFlyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_upgrades == nullptr || _config == nullptr || _time == nullptr) return;
  if (_upgrades->BonusLevel(Data::PlayerUpgradeType::Drone) <= 0) return;
  auto& drones = _world->GetPool<Drone>();
  auto& targets = _world->GetPool<DroneTarget>();
  auto& views = _world->GetPool<OrvaneView>();
  for (const Entity entity : *_drones) {
    Engine::Transform* transform = views.Get(entity).Transform;
    if (transform == nullptr) continue;
    if (targets.Has(entity)) {
      const DroneTarget& target = targets.Get(entity);
      // An engaged drone whose target has lost its transform holds still instead of flying home.
      // The check also guards HoverPoint, which reads through that transform.
      if (target.TargetTransform.Get() == nullptr) continue;
      MoveDrone(*transform, HoverPoint(target), false);
      continue;
    }
    for (const Entity hero : *_heroes) {
      const Engine::Transform* heroTransform = views.Get(hero).Transform;
      if (heroTransform == nullptr) continue;
      const glm::vec3 at = heroTransform->GetPosition();
      // Only the hero's x and z are added, so the post keeps its spawn height when the hero moves
      // up or down.
      MoveDrone(*transform, drones.Get(entity).SpawnPosition + glm::vec3(at.x, 0.0f, at.z), true);
    }
  }
}

// The caller must have made sure that TargetTransform is set. An enemy that no longer unpacks gets
// the common offset, and the mini boss check comes last, so it wins should an enemy carry both
// tags.
glm::vec3 DroneFlyProcessing::HoverPoint(const DroneTarget& target) const {
  glm::vec3 offset = _config->DroneFlyOffset;
  Engine::Ecs::World* world = nullptr;
  Entity enemy = Engine::Ecs::NullEntity;
  if (target.Target.Unpack(world, enemy)) {
    if (world->GetPool<Enemies::BossTag>().Has(enemy)) offset = _config->BossFlyOffsetDrone;
    if (world->GetPool<Enemies::MiniBossTag>().Has(enemy)) offset = _config->MinoBossFlyOffsetDrone;
  }
  return target.TargetTransform->GetPosition() + offset;
}

// Turns the drone toward the point and moves it one frame's step. The turn is skipped when the
// drone is practically there; isNearPlayer only switches off the depth correction.
void DroneFlyProcessing::MoveDrone(Engine::Transform& drone, glm::vec3 point, bool isNearPlayer) const {
  glm::vec3 d = point - drone.GetPosition();
  const float sqr = glm::length2(d);
  if (sqr >= ZeroSqrMagnitude) {
    // Height is left out of the heading, so the drone stays level while it climbs or sinks.
    glm::vec3 facing{d.x, 0.0f, d.z};
    if (std::abs(d.z) < MinFacingDepth && !isNearPlayer) facing.z = FacingDepth;
    if (glm::length2(facing) >= ZeroSqrMagnitude) drone.SetRotation(Engine::Math::LookRotation(facing));
  }
  // Beyond the slow-down distance the offset becomes a unit vector, and the drone flies at
  // DroneSpeed. Nearer, it keeps its length, so the step shrinks with the way left: at speed 5 and
  // a frame of 0.02 the far step is 0.1, while with 0.5 left, if that is within the distance, it
  // is 0.05.
  if (sqr > SlowDownSqrDistance) {
    const float length = std::sqrt(sqr);
    d = length > NormalizeEpsilon ? d / length : glm::vec3(0.0f);
  }
  drone.SetPosition(drone.GetPosition() + d * _config->DroneSpeed * _time->DeltaTime);
}

}  // namespace Modules::QX::PlayerAssistants
