// The yeti boss's view component.
#include "game/enemies/bosses/BossYetiComponent.h"

#include "engine/anim/Animator.h"
#include "engine/ecs/World.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Puts the yeti's components on the entity at spawn, then pushes the configured attack speed into
// its animator. The gameplay components do not depend on the animator or the configuration, so
// they are added first and unconditionally.
void BossYetiComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<YetiBoss>().GetOrAdd(entity).ProjectileSpawn = _projectileSpawn;
  world.GetPool<LeftRightMover>().GetOrAdd(entity);
  world.GetPool<PlayerCanTargetTag>().GetOrAdd(entity);
  world.GetPool<RangeEnemyTag>().GetOrAdd(entity);
  Engine::Anim::Animator* animator = _animator.Get();
  const Data::EnemyBossesConfig* config = _enemyBossesConfig.Get();
  // Both references are optional. If either is missing, the animator keeps the speed value it
  // already has.
  if (animator != nullptr && config != nullptr) animator->SetFloat(AttackSpeedParameter, config->YetiAttackSpeed);
}

void BossYetiComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // The transform reference is visited through the object reference it wraps.
  visitor.Field("_projectileSpawn", _projectileSpawn.ObjectRef(), Engine::Optional);
  visitor.Field("_animator", _animator, Engine::Optional);
  visitor.Field("_enemyBossesConfig", _enemyBossesConfig, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
