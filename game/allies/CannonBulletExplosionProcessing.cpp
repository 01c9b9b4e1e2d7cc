// Cannon balls' bursts.
#include "game/allies/CannonBulletExplosionProcessing.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/physics/EntityLookup.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Turns each cannon ball that carries DestroySignal into splash damage around it. Run works out
// one damage value for all the balls of the frame, and Explode spreads it over the enemies that a
// sphere query finds, using one buffer shared by every burst. No health is taken here: the damage
// is added to HittedSignal on the enemy, where it joins whatever other hits have put there.
void CannonBulletExplosionProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
}

void CannonBulletExplosionProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // Asking for OrvaneView and BulletAnimations here lets Explode call Get on both without checking
  // for them.
  _balls = &_world->Filter<Hero::CannonBulletTag, ViewHub::OrvaneView, Hero::BulletAnimations, Flow::DestroySignal>().End();
}

void CannonBulletExplosionProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _upgrades == nullptr || _balls->GetEntitiesCount() == 0) return;
  // A level damage of 40 with a multiplier of 0.5 gives 20 for each collider. The level is read at
  // the burst, so an upgrade taken during the flight raises the splash, while the CustomDamage set
  // at the launch stays as it was.
  const float damage = Data::PlayerUpgradesExtension::GetUpgrade(_config->DamageCannon, _upgrades->BonusLevel(Data::PlayerUpgradeType::Cannon)) *
                       _config->ExplosionDmgMultiplierCannon;
  for (const Entity ball : *_balls) Explode(ball, damage);
}

void CannonBulletExplosionProcessing::Explode(Entity ball, float damage) {
  const Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(ball).Transform;
  if (transform == nullptr) return;
  // Only the first found entries belong to this burst; later slots may still hold colliders of an
  // earlier one, so the loop must stop at the count.
  const int found = Engine::Physics::OverlapSphereNonAlloc(transform->GetPosition(), _config->ExplosionRangeCannon,
                                                           std::span<Engine::Collider*>(_colliders),
                                                           Data::UsefulConst::EnemyLayer());
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  auto& hitted = _world->GetPool<Hero::HittedSignal>();
  for (int i = 0; i < found; ++i) {
    const Engine::Collider* collider = _colliders[static_cast<std::size_t>(i)];
    if (collider == nullptr) continue;
    const Entity enemy = Physics::EntityOf(collider->GetGameObject());
    // A collider may have no entity, a dead one or one that is not an enemy. The alive check comes
    // before the pool lookup, which needs a living entity.
    if (enemy == NullEntity || !_world->IsEntityAlive(enemy) || !enemies.Has(enemy)) continue;
    // Adds instead of assigning, so two balls bursting by the same enemy both count, as does
    // damage already in the signal.
    hitted.GetOrAdd(enemy).Damage += damage;
  }
  // Played even when the burst reached nobody.
  if (Hero::ViewComponents::BulletAnimations* view = _world->GetPool<Hero::BulletAnimations>().Get(ball).Animations.Get())
    view->OnExplosion();
}

}  // namespace Modules::QX::PlayerAssistants
