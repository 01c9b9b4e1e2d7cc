// A slow trap's one catch.
#include "game/hero/abilities/SlowTrap.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/EnemyContact.h"

namespace Modules::QX::PlayerHeroes {

// Catches one enemy, then switches its own object off. NinjaInit sets whether the trap is out
// through SetActive, which stores the choice and applies it through OnLoad; a contact then needs
// the config, the upgrades from Start and the world from SetWorld before it adds damage and a
// slow.
void SlowTrap::Start() {
  if (_playerUpgrades != nullptr) return;
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->SafeGetComponent(_playerUpgrades);
  }
}

void SlowTrap::SetActive(bool value) {
  _isActive = value;
  OnLoad();
}

void SlowTrap::OnLoad() {
  if (Engine::GameObject* object = GetGameObject()) object->SetActive(_isActive);
}

void SlowTrap::OnTriggerEnter(Engine::Collider& other) {
  Engine::GameObject* object = GetGameObject();
  // A trap already sprung stays inert for whoever comes next, even within the same step.
  if (object == nullptr || !object->IsActiveInHierarchy()) return;
  const Data::PlayerHeroesConfig* config = _config.Get();
  if (config == nullptr || _playerUpgrades == nullptr || !Engine::Ecs::World::Exists(_world)) return;
  const Engine::Ecs::Entity enemy = EnemyContact::TaggedEnemyOf(*_world, other);
  // Anything that is not an enemy passes without using up the trap.
  if (enemy == Engine::Ecs::NullEntity) return;

  const SlowTrapConfig record =
      Data::PlayerUpgradesExtension::GetUpgrade(config->SlowTrapConfig, config->GetPassiveLevel(*_playerUpgrades));
  _world->GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage += record.TrapDamage;
  Enemies::SpeedChanger& slow = _world->GetPool<Enemies::SpeedChanger>().GetOrAdd(enemy);
  // Slows do not stack: a second trap overwrites the multiplier and restarts the time, so 1 s left
  // becomes 3 s if the record says 3.
  slow.SpeedMultiplier = record.SlowSpeedMultiplier;
  slow.RemainingTime = record.SlowSpeedActiveTime;
  // Get needs no Has check here, as TaggedEnemyOf returns only entities that hold Enemy.
  if (Enemies::EnemyAnimations* look = _world->GetPool<Enemies::Enemy>().Get(enemy).Animations.Get()) {
    // The animation is slowed by the same factor as the movement, to keep the two in step.
    look->ChangeAnimationSpeed(record.SlowSpeedMultiplier);
    look->SetOnStun(true);
  }
  // Only the object goes off; _isActive keeps its value, so a sprung trap comes back at the next
  // SetActive(true) or OnLoad.
  object->SetActive(false);
}

void SlowTrap::SetConfig(Data::PlayerHeroesConfig* config) { _config = config; }

void SlowTrap::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_config", _config, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
