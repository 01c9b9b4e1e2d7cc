// Making bullets from shots.
#include "game/hero/BulletSpawner.h"

#include <algorithm>
#include <cassert>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;
using ViewHub::OrvaneView;

// Each run turns every ShotSignal into a flying bullet: TakeOrCreate supplies the entity, Launch
// fills its flight data and pose, and CopyModifiers hands over the shot's marks. Both of the
// latter also strip one-use components from the shot entity as they read them. The shot itself is
// left in place here. CalculateFlyTime gives the flight length that Launch stores beside the
// launch time.
float BulletSpawner::CalculateFlyTime(glm::vec3 from, glm::vec3 to, float speed) {
  // At speed 20 a target 10 away gives 100 / 400 = 0.25 s, while one 20 away gives 400 / 400 = 1
  // s. A target 1 away would give 0.0025 s and is raised to 0.1 s.
  return std::clamp(glm::distance2(from, to) / (speed * speed), MinFlyTime, MaxFlyTime);
}

void BulletSpawner::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_playerUpgrades);
  injector.Fill(_time);
}

void BulletSpawner::Init(Engine::Ecs::Systems& systems) {
  // Launch reads the time with no null check, whereas the config and the upgrades are tested where
  // they are used.
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _shots = &_world->Filter<ShotSignal>().End();
  // WaitTimer keeps a bullet out of reach until its pause is over. The other two exclusions leave
  // out allied projectiles, which would otherwise match the same four components.
  _pool = &_world->Filter<Bullet, OrvaneView, BulletHitTrigger, InPoolTag>()
               .Exc<States::WaitTimer, HelperBulletVisualComponent, PlayerAssistants::AllyShotTag>()
               .End();
}

void BulletSpawner::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shots->GetEntitiesCount() == 0) return;
  auto& shots = _world->GetPool<ShotSignal>();
  for (const Entity shotEntity : *_shots) {
    // Taken by value, so the shot's data stays valid whatever making a bullet does to the
    // component storage.
    const ShotSignal shot = shots.Get(shotEntity);
    const Entity bullet = TakeOrCreate(shot.ShootPoint);
    // With no parked bullet and no template the shot is skipped, and its modifiers stay on the
    // shot entity.
    if (bullet == NullEntity) continue;
    Launch(shotEntity, shot, bullet);
    CopyModifiers(shotEntity, bullet);
  }
}

Entity BulletSpawner::TakeOrCreate(glm::vec3 at) {
  if (_pool->GetEntitiesCount() > 0) {
    const Entity parked = _pool->At(0);
    Engine::GameObject* object = _world->GetPool<OrvaneView>().Get(parked).EngineObject.Get();
    if (object != nullptr) {
      // Moved before it is enabled, because enabling is when the arrow picks its look and trail;
      // the other order would start the trail at the parking place.
      object->GetTransform().SetPosition(at);
      object->SetActive(true);
    }
    if (BulletOnTrigger* trigger = _world->GetPool<BulletHitTrigger>().Get(parked).HitTrigger.Get()) {
      trigger->SetActive(true);
    }
    // Without the tag the entity drops out of _pool, so the next shot of the same run gets a
    // different bullet.
    _world->GetPool<InPoolTag>().Del(parked);
    return parked;
  }
  BulletTemplate* prefab = _config != nullptr ? _config->BulletPrefab.Get() : nullptr;
  if (prefab == nullptr) return NullEntity;
  Engine::GameObject& copy = Engine::Instantiate(*prefab->GetGameObject(), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const Entity entity = _world->NewEntity();
  copy.GetComponent<BulletTemplate>()->Spawn(entity, *_world);
  return entity;
}

void BulletSpawner::Launch(Entity shotEntity, const ShotSignal& shot, Entity bullet) {
  const Data::PlayerSkinType skin =
      _playerUpgrades != nullptr ? _playerUpgrades->CurrentSkin : Data::PlayerSkinType::Archer;
  float speed = _config != nullptr ? _config->PlayerConfigs.Get(skin).BulletSpeed : 0.0f;
  float scale = 1.0f;
  auto& sizes = _world->GetPool<CustomSizeAndSpeed>();
  // The override replaces speed and scale together, and it is removed from the shot once read.
  if (sizes.Has(shotEntity)) {
    speed = sizes.Get(shotEntity).Speed;
    scale = sizes.Get(shotEntity).Size;
    sizes.Del(shotEntity);
  }

  // A reused bullet still holds its last flight, so all six fields are written again here.
  Bullet& flight = _world->GetPool<Bullet>().GetOrAdd(bullet);
  flight.Start = shot.ShootPoint;
  flight.Target = shot.Target;
  flight.TargetPosition = shot.TargetPosition;
  flight.TargetEntity = shot.TargetEntity;
  flight.SpawnTime = _time->Time;
  flight.FloatTime = CalculateFlyTime(shot.ShootPoint, shot.TargetPosition, speed);

  if (Engine::Transform* transform = _world->GetPool<OrvaneView>().Get(bullet).Transform) {
    // Written even when the scale is 1, since a reused bullet may have been resized by an earlier
    // shot.
    transform->SetLocalScale(glm::vec3(scale));
    transform->SetRotation(Engine::Math::LookRotation(shot.TargetPosition - shot.ShootPoint));
  }
}

void BulletSpawner::CopyModifiers(Entity shotEntity, Entity bullet) {
  auto& damages = _world->GetPool<CustomDamage>();
  // Moved rather than copied: the shot loses its CustomDamage once the bullet has it.
  if (damages.Has(shotEntity)) {
    damages.GetOrAdd(bullet).Value = damages.Get(shotEntity).Value;
    damages.Del(shotEntity);
  }
  // The shot keeps its own mark: the triple shot reads it on the shot entity too.
  auto& triples = _world->GetPool<TripleShootTag>();
  if (triples.Has(shotEntity)) triples.GetOrAdd(bullet);
  auto& crossShots = _world->GetPool<CrossShot>();
  if (crossShots.Has(shotEntity)) crossShots.GetOrAdd(bullet) = crossShots.Get(shotEntity);
}

}  // namespace Modules::QX::Hero
