// The boss templates' plain view components: each marks its entity as what its kind is when the
// enemy is spawned, and does nothing else. A boss or mini-boss is low priority for the hero's
// aim; the summoning boss remembers its health at its last summons (its full health at spawn);
// the magician is a shooter without a projectile of its own, which summons at its attack.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

// BossTag and LowPriorityEnemyTag.
class BossComponent : public Engine::CloneComponent<BossComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

// MiniBossTag and LowPriorityEnemyTag.
class MiniBossComponent : public Engine::CloneComponent<MiniBossComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

// SimpleBoss, starting at the summoning boss's configured health.
class BossSimpleComponent : public Engine::CloneComponent<BossSimpleComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Data::GameConfig> _config;
};

// MiniBossBarrel, starting to the right.
class MiniBossBarrelComponent : public Engine::CloneComponent<MiniBossBarrelComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

// MiniBossMagicianTag, an empty ShooterEnemy, PlayerCanTargetTag and RangeEnemyTag.
class MiniBossMagicianComponent : public Engine::CloneComponent<MiniBossMagicianComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BossComponent, "Modules.QX.Enemies.BossComponent");
LF_TYPE_NAME(Modules::QX::Enemies::MiniBossComponent, "Modules.QX.Enemies.MiniBossComponent");
LF_TYPE_NAME(Modules::QX::Enemies::BossSimpleComponent, "Modules.QX.Enemies.BossSimpleComponent");
LF_TYPE_NAME(Modules::QX::Enemies::MiniBossBarrelComponent, "Modules.QX.Enemies.MiniBossBarrelComponent");
LF_TYPE_NAME(Modules::QX::Enemies::MiniBossMagicianComponent, "Modules.QX.Enemies.MiniBossMagicianComponent");
