// A blade's cut.
#include "game/progression/effects/BladeCircleDamageOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "framework/physics/EntityLookup.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerUpgrade {

void BladeCircleDamageOnTrigger::EntityInit(Engine::Ecs::Entity /*entity*/, Engine::Ecs::World& world,
                                            bool /*parentOnScene*/) {
  _world = &world;
}

// Each check guards the next step: the tag is read only from an existing object, and the world is
// used only while it still exists. The enemy's entity may already be dead although its collider
// still touches the blade.
void BladeCircleDamageOnTrigger::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject* object = other.GetGameObject();
  if (object == nullptr || !object->CompareTag(EnemyTag) || !Engine::Ecs::World::Exists(_world)) return;
  const Data::PlayerBonusesConfig* bonuses = _bonusesConfig.Get();
  const Engine::Ecs::Entity enemy = Physics::EntityOf(object);
  if (bonuses == nullptr || enemy == Engine::Ecs::NullEntity || !_world->IsEntityAlive(enemy)) return;
  // Adds to a signal already on the enemy instead of replacing it: 5 waiting damage and a cut of
  // 10 make 15.
  _world->GetPool<Hero::HittedSignal>().GetOrAdd(enemy).Damage += bonuses->BladeCircleDamage;
}

void BladeCircleDamageOnTrigger::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // Optional, as the trigger does no damage without a config.
  visitor.Field("_bonusesConfig", _bonusesConfig, Engine::Optional);
}

}  // namespace Modules::QX::PlayerUpgrade
