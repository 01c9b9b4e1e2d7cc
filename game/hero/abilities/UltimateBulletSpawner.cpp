// Throwing an ultimate projectile.
#include "game/hero/abilities/UltimateBulletSpawner.h"

#include <cassert>
#include <limits>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/UltimateBulletTemplate.h"

namespace Modules::QX::PlayerHeroes {

using Data::PlayerSkinType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Answers the ultimate's call for three of the heroes by building a projectile entity for each
// hero that has a target. Run checks the call and the skin, NearestEnemy picks the target, and
// Throw instantiates the skin's template, spawns it into a new entity and fills in the flight and
// the effect's record. UltimateBulletFlyProcessing takes over from there: it reads the path and
// times from UltimateBullet and the effect from the bullet component added last.
void UltimateBulletSpawner::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void UltimateBulletSpawner::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _calls = &_world->Filter<Components::UltimateCallSignal>().End();
  _heroes = &_world->Filter<Hero::Player, ViewHub::OrvaneView>().End();
  _enemies = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView>().End();
}

void UltimateBulletSpawner::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_calls->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr) return;
  const PlayerSkinType skin = _upgrades->CurrentSkin;
  // Throw's two branch chains end in a plain else, Military in the first and Ninja in the second,
  // so a further skin let through here needs a branch of its own in both.
  if (skin != PlayerSkinType::Ninja && skin != PlayerSkinType::Magician && skin != PlayerSkinType::Military) return;
  auto& players = _world->GetPool<Hero::Player>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Entity hero : *_heroes) {
    const Engine::Transform* heroTransform = views.Get(hero).Transform;
    const Engine::Transform* shootPoint = players.Get(hero).ShootPoint();
    if (heroTransform == nullptr || shootPoint == nullptr) continue;
    // Nearness is measured from the hero's own position, while the projectile starts at the shoot
    // point.
    const Entity target = NearestEnemy(heroTransform->GetPosition());
    if (target == NullEntity) continue;
    // The target's transform needs no null check here, since NearestEnemy passes over enemies
    // without one.
    Throw(shootPoint->GetPosition(), views.Get(target).Transform->GetPosition());
  }
}

Entity UltimateBulletSpawner::NearestEnemy(glm::vec3 from) const {
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  Entity nearest = NullEntity;
  float best = std::numeric_limits<float>::max();
  for (const Entity enemy : *_enemies) {
    const Engine::Transform* transform = views.Get(enemy).Transform;
    if (transform == nullptr) continue;
    // Squared distances keep the order and save the square root: 3 and 4 compare as 9 and 16.
    const float distance = glm::distance2(from, transform->GetPosition());
    // Not strictly below: of two at the same distance the later one wins.
    if (distance <= best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

void UltimateBulletSpawner::Throw(glm::vec3 start, glm::vec3 aim) {
  const PlayerSkinType skin = _upgrades->CurrentSkin;
  const int level = _heroesConfig->GetActiveLevel(*_upgrades);
  EntityTemplates::UltimateBulletTemplate* prefab = nullptr;
  float speed = 0.0f;
  if (skin == PlayerSkinType::Ninja) {
    prefab = _heroesConfig->SmokeBulletTemplate.Get();
    speed = _heroesConfig->SmokeBulletSpeed;
  } else if (skin == PlayerSkinType::Magician) {
    prefab = _heroesConfig->FireballBulletTemplate.Get();
    speed = _heroesConfig->FireballBulletSpeed;
  } else {
    prefab = _heroesConfig->BazookaBulletTemplate.Get();
    speed = _heroesConfig->BazookaBulletSpeed;
  }
  // Leaves before the object and the entity are made, so a missing template leaves no half-built
  // projectile behind.
  if (prefab == nullptr) return;

  Engine::GameObject& copy =
      Engine::Instantiate(*prefab->GetGameObject(), start, Engine::Math::LookRotation(aim - start));
  const Entity projectile = _world->NewEntity();
  // Spawning brings in the view and the UltimateBulletAnimations, which the flight system's filter
  // requires together with the UltimateBullet added next.
  copy.GetComponent<EntityTemplates::UltimateBulletTemplate>()->Spawn(projectile, *_world);
  Components::UltimateBullet& flight = _world->GetPool<Components::UltimateBullet>().Add(projectile);
  flight.Start = start;
  flight.Target = aim;
  flight.SpawnTime = _time->Time;
  flight.FloatTime = Hero::BulletSpawner::CalculateFlyTime(start, aim, speed);

  if (skin == PlayerSkinType::Military) {
    // The record is copied into the projectile, so a change of hero or level during the flight
    // does not alter the burst.
    _world->GetPool<Components::BazookaBullet>().Add(projectile).BazookaConfig =
        GetUpgrade(_heroesConfig->BazookaConfigs, level);
  } else if (skin == PlayerSkinType::Magician) {
    _world->GetPool<Components::FireballBullet>().Add(projectile).FireballConfig =
        GetUpgrade(_heroesConfig->FireballConfig, level);
  } else {
    _world->GetPool<Components::SmokeBullet>().Add(projectile).SmokeConfig = GetUpgrade(_heroesConfig->SmokeConfig, level);
  }
}

}  // namespace Modules::QX::PlayerHeroes
