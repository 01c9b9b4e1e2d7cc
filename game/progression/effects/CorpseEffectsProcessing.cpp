// Bursting and freezing corpses.
#include "game/progression/effects/CorpseEffectsProcessing.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ecs/TimeService.h"
#include "framework/physics/Components.h"
#include "framework/physics/EntityLookup.h"
#include "framework/physics/RagdollComponent.h"
#include "framework/states/Components.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/UpgradesProbabilitiesExtension.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;

namespace {

// Where the burst or freeze centres: the body's first limb, which falls with the ragdoll.
glm::vec3 BodyCentre(const Physics::RagdollComponent* ragdoll) {
  // A body with no ragdoll component centres on the world origin.
  if (ragdoll == nullptr) return glm::vec3(0.0f);
  // Takes the first limb that still resolves and skips dead references; with none left, the
  // ragdoll's own object gives the position.
  for (const Engine::Ref<Engine::Rigidbody>& ref : ragdoll->RagdollRigidbodies) {
    if (const Engine::Rigidbody* body = ref.Get()) return body->GetGameObject()->GetTransform().GetPosition();
  }
  return ragdoll->GetGameObject()->GetTransform().GetPosition();
}

}  // namespace

void CorpseEffectsProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void CorpseEffectsProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _marked = &_world->Filter<Enemies::CorpseEffect, States::DestroyTag, CorpseApplied, Physics::RagdollRef>().End();
  // Leaving out CorpseUsedTag is what gives a body its single decision: each path that handles a
  // fresh body adds the tag, and the body drops out of this filter for good, even after
  // CorpseApplied is removed.
  _fresh = &_world->Filter<Enemies::CorpseEffect, States::DestroyTag, Physics::RagdollRef>().Exc<CorpseUsedTag>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
}

void CorpseEffectsProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // A pause holds the rolls as well as the blinking: fresh bodies stay untagged and are decided in
  // the first unpaused run.
  if (_time == nullptr || _bonuses == nullptr || _upgrades == nullptr || _paused->GetEntitiesCount() > 0) return;
  // Marked bodies are stepped before new ones are rolled, so a body marked in this run keeps its
  // full wait until the next one.
  for (const Entity body : *_marked) Blink(body, _time->DeltaTime);

  if (_fresh->GetEntitiesCount() == 0) return;
  const bool explosion = _upgrades->BonusLevel(PlayerUpgradeType::ExplosionCorpse) > 0;
  const bool frost = _upgrades->BonusLevel(PlayerUpgradeType::FrostCorpse) > 0;
  if (explosion) Roll(PlayerUpgradeType::ExplosionCorpse);
  // With both upgrades owned this finds nothing to do, since the explosion roll above has tagged
  // each fresh body, failed rolls included. Swapping the two calls would give frost the
  // precedence.
  if (frost) Roll(PlayerUpgradeType::FrostCorpse);
  if (explosion || frost) return;
  auto& corpses = _world->GetPool<Enemies::CorpseEffect>();
  // Reached only when neither upgrade is owned: each body is tagged and sinks after its own
  // DisappearWaiter, with no roll.
  for (const Entity body : *_fresh) {
    _world->GetPool<CorpseUsedTag>().Add(body);
    Vanish(body, corpses.Get(body).DisappearWaiter);
  }
}

// Runs two countdowns for a marked body: ChangeMaterialTime swaps its look, RemainingTime ends in
// Apply. Both can run out in the same frame, and then the look is swapped before the effect fires.
void CorpseEffectsProcessing::Blink(Entity body, float deltaTime) {
  CorpseApplied& applied = _world->GetPool<CorpseApplied>().Get(body);
  applied.RemainingTime -= deltaTime;
  applied.ChangeMaterialTime -= deltaTime;
  Enemies::EnemyAnimations* animations = _world->GetPool<Enemies::CorpseEffect>().Get(body).Animations.Get();
  if (applied.ChangeMaterialTime < 0.0f) {
    // The look follows the flag's value before the flip. Roll stores false, so the first swap
    // shows the death material and sets the flag to true, and the second shows the normal one.
    const bool wasNormal = applied.IsNormalMaterial;
    applied.IsNormalMaterial = !applied.IsNormalMaterial;
    if (animations != nullptr) {
      if (wasNormal) {
        animations->SetNormalMaterial();
      } else {
        animations->SetDeathMaterial();
      }
    }
    // The next interval is a share of DestroyTime as it stands now, so it shortens as that value
    // falls: at a share of 0.1, a DestroyTime of 3 gives 0.3 s and one of 1 gives 0.1 s.
    applied.ChangeMaterialTime =
        _bonuses->PercentOfTimeForChangingMaterial * _world->GetPool<States::DestroyTag>().Get(body).DestroyTime;
  }
  // The effect waits until the time is below zero; a body at exactly 0 blinks for one more frame.
  if (applied.RemainingTime >= 0.0f) return;
  Apply(body, applied.Type);
}

// Fires the effect once and ends the marking. The centre is read first, as both the animation and
// the effect need it, and a body without animations still freezes or bursts.
void CorpseEffectsProcessing::Apply(Entity body, PlayerUpgradeType type) {
  const glm::vec3 centre = BodyCentre(_world->GetPool<Physics::RagdollRef>().Get(body).Ref.Get());
  Enemies::EnemyAnimations* animations = _world->GetPool<Enemies::CorpseEffect>().Get(body).Animations.Get();
  if (type == PlayerUpgradeType::FrostCorpse) {
    if (animations != nullptr) animations->OnFrostCorpse(true, centre);
    Freeze(centre);
  } else if (type == PlayerUpgradeType::ExplosionCorpse) {
    if (animations != nullptr) animations->OnExplosionCorpse(true, centre);
    Burst(centre);
  }
  Vanish(body, VanishAfter);
  // Takes the body out of _marked so that it is not applied again; CorpseUsedTag stays on and
  // keeps it from being rolled anew.
  _world->GetPool<CorpseApplied>().Del(body);
}

void CorpseEffectsProcessing::Freeze(glm::vec3 centre) {
  const int level = _upgrades->BonusLevel(PlayerUpgradeType::FrostCorpse);
  const float speed = GetUpgrade(_bonuses->FrostCorpseSpeedMultiplier, level);
  // The results go into the fixed _colliders buffer, so one freeze handles at most
  // OverlapBufferSize (50) colliders, and only the first found entries belong to this query.
  const int found = Engine::Physics::OverlapSphereNonAlloc(centre, GetUpgrade(_bonuses->FrostCorpseRange, level),
                                                           std::span<Engine::Collider*>(_colliders),
                                                           Data::UsefulConst::EnemyLayer());
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  for (int i = 0; i < found; ++i) {
    const Engine::Collider* collider = _colliders[static_cast<std::size_t>(i)];
    if (collider == nullptr) continue;
    const Entity enemy = Physics::EntityOf(collider->GetGameObject());
    // The null and alive checks come before the pool lookups, which need a living entity.
    // Colliders of anything that is not an Enemy are passed over.
    if (enemy == Engine::Ecs::NullEntity || !_world->IsEntityAlive(enemy) || !enemies.Has(enemy) || !NeverTreated(enemy))
      continue;
    if (Enemies::EnemyAnimations* animations = enemies.Get(enemy).Animations.Get()) {
      animations->OnFrost();
      animations->ChangeAnimationSpeed(speed);
    }
    // Assigning the whole component restarts the slow-down instead of stacking it, so an enemy met
    // through two colliders, or frozen by two bodies, ends with one multiplier and one full active
    // time.
    _world->GetPool<Enemies::SpeedChanger>().GetOrAdd(enemy) = Enemies::SpeedChanger{speed, _bonuses->FrostCorpseActiveTime};
  }
}

void CorpseEffectsProcessing::Burst(glm::vec3 centre) {
  const int level = _upgrades->BonusLevel(PlayerUpgradeType::ExplosionCorpse);
  const float distance = GetUpgrade(_bonuses->ExplosionCorpseShotDistance, level);
  const float damage = GetUpgrade(_bonuses->ExplosionCorpseDamage, level);
  const glm::vec3 start = centre + glm::vec3(0.0f, ShotRise, 0.0f);
  // Walks a 3 by 3 grid of directions and leaves out its middle, which gives eight shots.
  for (const int dx : Directions) {
    for (const int dz : Directions) {
      if (dx == 0 && dz == 0) continue;
      const Entity shot = _world->NewEntity();
      Hero::ShotSignal& signal = _world->GetPool<Hero::ShotSignal>().Add(shot);
      signal.ShootPoint = start;
      // The offset is not normalised, so diagonal targets lie farther out: with a distance of 4,
      // (1, 0) ends 4 away and (1, 1) about 5.66. Targets keep the start's height, so the shots
      // fly level.
      signal.TargetPosition = start + glm::vec3(distance * static_cast<float>(dx), 0.0f, distance * static_cast<float>(dz));
      _world->GetPool<Hero::CustomDamage>().GetOrAdd(shot).Value += damage;
      Engine::Log::Info("Explosion");
    }
  }
}

// Decides every fresh body for one upgrade, with a chance read once for the whole batch. The tag
// goes on before the outcome is known, so a failed body gets no second try.
void CorpseEffectsProcessing::Roll(PlayerUpgradeType type) {
  auto& corpses = _world->GetPool<Enemies::CorpseEffect>();
  auto& going = _world->GetPool<States::DestroyTag>();
  const float chance = Data::UpgradesProbabilitiesExtension::GetProbability(_bonuses->UpgradesProbabilities, type,
                                                                           _upgrades->BonusLevels);
  for (const Entity body : *_fresh) {
    _world->GetPool<CorpseUsedTag>().Add(body);
    if (Engine::Random::Global().Value() <= chance && NeverTreated(body)) {
      const float wait = _bonuses->EffectActivatedTime;
      // Keeps the body one second past the wait, so that it still exists when Blink gets to Apply:
      // a wait of 2 sets DestroyTime to 3.
      going.Get(body).DestroyTime = wait + 1.0f;
      // The first look lasts the same share of the wait: with a wait of 2 and a share of 0.1, the
      // first swap comes after about 0.2 s.
      _world->GetPool<CorpseApplied>().Add(body) =
          CorpseApplied{type, wait, _bonuses->PercentOfTimeForChangingMaterial * wait, false};
    } else {
      Vanish(body, corpses.Get(body).DisappearWaiter);
    }
  }
}

// Bosses, mini-bosses and enemy catapults are never burst, frozen nor frozen by a body.
bool CorpseEffectsProcessing::NeverTreated(Entity entity) const {
  return !_world->GetPool<Enemies::BossTag>().Has(entity) && !_world->GetPool<Enemies::MiniBossTag>().Has(entity) &&
         !_world->GetPool<Enemies::Catapult>().Has(entity);
}

// Hands the body's removal to its animations, with the ragdoll's object or null if there is no
// ragdoll. A body without animations is left as it is.
void CorpseEffectsProcessing::Vanish(Entity body, float after) {
  Engine::GameObject* ragdoll = nullptr;
  if (Physics::RagdollComponent* limbs = _world->GetPool<Physics::RagdollRef>().Get(body).Ref.Get())
    ragdoll = limbs->GetGameObject();
  if (Enemies::EnemyAnimations* animations = _world->GetPool<Enemies::CorpseEffect>().Get(body).Animations.Get())
    animations->DisappearBody(after, ragdoll);
}

}  // namespace Modules::QX::PlayerUpgrade
