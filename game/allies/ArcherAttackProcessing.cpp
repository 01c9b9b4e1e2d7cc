// The archer towers' shots.
#include "game/allies/ArcherAttackProcessing.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/AllyShots.h"
#include "game/allies/AllyTemplates.h"
#include "game/allies/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"
#include "game/hero/shots/Components.h"

namespace Modules::QX::PlayerAssistants {

using Data::PlayerUpgradeType;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;
using ViewHub::OrvaneView;

// Fires an arrow from each tower that has no WaitTimer and finds an enemy in range. Run looks up
// the tower's level and data, FindNearest leaves its result in the search members, and Shoot reads
// them at once, so Shoot is valid only straight after a FindNearest that returned true. Shoot ends
// by putting a WaitTimer on the tower, which takes it out of the filter; the countdown is not done
// here. A tower that finds nobody gets no timer and searches again on the next run.
void ArcherAttackProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

void ArcherAttackProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // The exclusion of WaitTimer is the whole reload check; Run does not look at the remaining time.
  _towers = &_world->Filter<Archer, OrvaneView>().Exc<States::WaitTimer>().End();
  // Enemies already marked for destruction are left out, so no tower spends its reload on one.
  _enemies = &_world->Filter<Enemies::Enemy, OrvaneView, Enemies::PlayerCanTargetTag>().Exc<States::DestroyTag>().End();
  _pool = &_world->Filter<Hero::Bullet, OrvaneView, Hero::HelperBulletVisualComponent, Hero::InPoolTag>().End();
}

void ArcherAttackProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_upgrades == nullptr || _config == nullptr || _time == nullptr) return;
  auto& archers = _world->GetPool<Archer>();
  auto& views = _world->GetPool<OrvaneView>();
  for (const Entity tower : *_towers) {
    const Archer archer = archers.Get(tower);
    const int level = _upgrades->BonusLevel(archer.Type);
    // An unowned tower is skipped without a timer, so it may fire on the first run that sees its
    // level above zero.
    if (level <= 0) continue;
    const auto data = _config->BaseArchersData.find(archer.Type);
    const Engine::Transform* transform = views.Get(tower).Transform;
    if (data == _config->BaseArchersData.end() || transform == nullptr) continue;
    if (!FindNearest(*transform, data->second.ShootRange)) continue;
    Shoot(tower, archer, data->second, level);
  }
}

// Scans all targetable enemies, comparing squared lengths to save the root. A range of 5 starts
// _bestSqr at 25; an enemy offset by (3, 0, 4) gives exactly 25 and still counts, and one 2 away
// then lowers the limit to 4. The result members are reset first because they still hold the
// previous tower's find. With no enemy in range it returns false, and _direction keeps its old
// value, so it must not be read then.
bool ArcherAttackProcessing::FindNearest(const Engine::Transform& tower, float range) {
  _bestSqr = range * range;
  _nearest = NullEntity;
  _nearestTransform = nullptr;
  const glm::vec3 from = tower.GetPosition();
  auto& views = _world->GetPool<OrvaneView>();
  for (const Entity enemy : *_enemies) {
    Engine::Transform* transform = views.Get(enemy).Transform;
    if (transform == nullptr) continue;
    // Height is part of this offset: it counts toward the range, and Shoot turns the tower along
    // the same vector.
    const glm::vec3 d = transform->GetPosition() - from;
    const float sqr = glm::length2(d);
    if (sqr > _bestSqr) continue;  // at the range or level with the best, the later enemy wins
    _bestSqr = sqr;
    _nearest = enemy;
    _direction = d;
    _nearestTransform = transform;
  }
  return _nearest != NullEntity;
}

// Needs the members left by a successful FindNearest. The animation, the turn and the reload do
// not depend on getting an arrow; only the block that fills in the flight does.
void ArcherAttackProcessing::Shoot(Entity tower, const Archer& archer, const Data::ArcherData& data, int level) {
  const glm::vec3 targetPosition = _nearestTransform->GetPosition();
  if (ArcherAnimation* animation = archer.Animation.Get()) animation->OnAttack();
  if (Engine::Transform* transform = _world->GetPool<OrvaneView>().Get(tower).Transform)
    transform->SetRotation(Engine::Math::LookRotation(_direction));

  // Read after the turn above, since a shoot point placed under the tower's transform moves with
  // it.
  const Engine::Transform* shootPoint = archer.ShootPoint.Get();
  const glm::vec3 start = shootPoint != nullptr ? shootPoint->GetPosition() : targetPosition;
  const Entity arrow = AllyShots::TakeOrCreate(*_world, *_pool, _config->ArcherBullet.Get(), start);
  if (arrow != NullEntity) {
    // An arrow from the pool may still hold its last flight, so the start, target and times are
    // written anew for each shot.
    Hero::Bullet& flight = _world->GetPool<Hero::Bullet>().GetOrAdd(arrow);
    flight.Start = start;
    flight.Target = _nearestTransform;
    flight.TargetPosition = targetPosition;
    // The packed handle lets a later reader find out that the enemy is gone, which a bare entity
    // number could not tell.
    flight.TargetEntity = _world->PackEntityWithWorld(_nearest);
    flight.SpawnTime = _time->Time;
    flight.FloatTime = Hero::BulletSpawner::CalculateFlyTime(start, targetPosition, data.BulletSpeed);
    if (Engine::GameObject* object = _world->GetPool<OrvaneView>().Get(arrow).EngineObject.Get()) {
      object->GetTransform().SetRotation(Engine::Math::LookRotation(targetPosition - start));
      if (auto* look = object->GetComponent<HelpersBulletVisualComponent>()) look->ChangeVisual(archer.Type);
    }
    // The damage is fixed at the tower's level at this moment and travels with the arrow, so an
    // upgrade taken during the flight does not change it here.
    _world->GetPool<Hero::CustomDamage>().GetOrAdd(arrow).Value = Data::PlayerUpgradesExtension::GetUpgrade(data.Damage, level);
    // The effect travels as a tag on the arrow. A simple archer falls to the default and adds
    // none.
    switch (archer.Type) {
      case PlayerUpgradeType::PoisonArcher: _world->GetPool<Hero::PoisonShotTag>().GetOrAdd(arrow); break;
      case PlayerUpgradeType::FireArcher: _world->GetPool<Hero::FireShotTag>().GetOrAdd(arrow); break;
      case PlayerUpgradeType::FrostArcher: _world->GetPool<Hero::FrostShotTag>().GetOrAdd(arrow); break;
      case PlayerUpgradeType::ElectricArcher: _world->GetPool<Hero::ElectricShotTag>().GetOrAdd(arrow); break;
      default: break;
    }
  }
  // Set outside the arrow check, so a tower that got no arrow still waits its reload instead of
  // trying again every frame.
  _world->GetPool<States::WaitTimer>().GetOrAdd(tower).RemainingTime = Data::PlayerUpgradesExtension::GetUpgrade(data.Reload, level);
}

}  // namespace Modules::QX::PlayerAssistants
