// Drone shots.
#include "game/allies/DroneTryToShoot.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/AllyShots.h"
#include "game/allies/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

using Engine::Ecs::Entity;

// Lets each drone that holds a DroneTarget fire at it. Run drops targets that are gone, then
// checks reload and range, and Shoot turns a passing check into a bullet entity whose flight, aim
// and damage are written here. The two methods share the drone's LastShootTime: Shoot stamps it
// and Run measures the next reload from it. Init must come before Run, because Run tests the
// injected pointers but not the world or the filters.
void DroneTryToShoot::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void DroneTryToShoot::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _engaged = &_world->Filter<Drone, ViewHub::OrvaneView, DroneTarget>().End();
  // Only parked ally shots qualify for reuse, and the exclusion keeps cannon bullets out of a
  // drone's hands.
  _pool = &_world->Filter<Hero::Bullet, ViewHub::OrvaneView, AllyShotTag, Hero::InPoolTag>().Exc<Hero::CannonBulletTag>().End();
}

void DroneTryToShoot::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_upgrades == nullptr || _config == nullptr || _time == nullptr) return;
  if (_upgrades->BonusLevel(Data::PlayerUpgradeType::Drone) <= 0) return;
  auto& drones = _world->GetPool<Drone>();
  auto& targets = _world->GetPool<DroneTarget>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Entity entity : *_engaged) {
    const DroneTarget target = targets.Get(entity);
    Engine::Ecs::World* world = nullptr;
    Entity enemy = Engine::Ecs::NullEntity;
    // Unpack fails once the enemy entity no longer exists, while the tag catches one that still
    // exists but is on its way out. Deleting the component also takes the drone out of _engaged.
    if (!target.Target.Unpack(world, enemy) || world->GetPool<States::DestroyTag>().Has(enemy)) {
      targets.Del(entity);
      continue;
    }
    Drone& drone = drones.Get(entity);
    const Engine::Transform* self = views.Get(entity).Transform;
    const Engine::Transform* aim = target.TargetTransform.Get();
    // A missing transform only skips this frame; the target is kept.
    if (self == nullptr || aim == nullptr) continue;
    // With a reload of 0.5 and a last shot at 10.0, a frame at 10.4 is skipped and one at 10.6 may
    // fire.
    if (_time->Time - drone.LastShootTime < drone.Config.DroneReloadTime) continue;
    const float range = drone.Config.AttackRange;
    // Squares are compared to spare a root: a range of 6 allows up to 36, and a target exactly at
    // the range is still shot.
    if (glm::distance2(self->GetPosition(), aim->GetPosition()) > range * range) continue;
    Shoot(drone, target, *aim);
  }
}

void DroneTryToShoot::Shoot(Drone& drone, const DroneTarget& target, const Engine::Transform& aim) {
  const Engine::Transform* shootPoint = drone.ShootPoint.Get();
  // This exit and the one for a null shot come before LastShootTime is stamped, so a failed
  // attempt costs no reload and is tried again next frame.
  if (shootPoint == nullptr) return;
  const glm::vec3 start = shootPoint->GetPosition();
  const glm::vec3 at = aim.GetPosition();
  const Entity shot = AllyShots::TakeOrCreate(*_world, *_pool, _config->DroneBullet.Get(), start);
  if (shot == Engine::Ecs::NullEntity) return;
  // GetOrAdd is used for the components because a shot taken from the pool already carries some of
  // them, while a new one may not.
  _world->GetPool<AllyShotTag>().GetOrAdd(shot);
  Hero::Bullet& flight = _world->GetPool<Hero::Bullet>().GetOrAdd(shot);
  flight.Start = start;
  flight.Target = target.TargetTransform;
  // The aim point at the moment of firing is stored beside the live transform, and the flight time
  // below is worked out from this same point.
  flight.TargetPosition = at;
  flight.TargetEntity = target.Target;
  flight.SpawnTime = _time->Time;
  flight.FloatTime = Hero::BulletSpawner::CalculateFlyTime(start, at, drone.Config.DroneBulletSpeed);
  _world->GetPool<Hero::CustomDamage>().GetOrAdd(shot).Value = drone.Config.DroneDamage;
  drone.LastShootTime = _time->Time;
  if (DroneAnimations* animations = drone.Animations.Get()) animations->OnAttack();
}

}  // namespace Modules::QX::PlayerAssistants
