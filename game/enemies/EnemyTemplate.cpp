// The enemy's spawn: its kind's row, a full and hidden health bar, the level's tags, the live
// enemy with its experience, and the hit collider switched on.
#include "game/enemies/EnemyTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/levelspawner/Components.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

void EnemyTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);

  // A template without its configuration is broken content; it still spawns, with a fresh row.
  const Data::GameConfig* config = _config.Get();
  const Data::EnemyConfig row = config != nullptr ? config->GetEnemyConfig(_type) : Data::EnemyConfig{};

  if (Engine::UI::Slider* bar = _hpBar.Get()) {
    bar->SetMaxValue(row.HP);
    bar->SetValue(row.HP);
    if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(false);
  }

  world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(entity);
  world.GetPool<Flow::RemoveOnNextLevelTag>().GetOrAdd(entity);

  Enemy& enemy = world.GetPool<Enemy>().GetOrAdd(entity);
  enemy.Config = row;
  enemy.CurrentHP = row.HP;
  enemy.HPBar = _hpBar;
  enemy.Animations = _animations;

  world.GetPool<ExpGiver>().GetOrAdd(entity).ExpGain = row.ExpGain;

  if (Engine::Collider* collider = _hitCollider.Get()) collider->SetEnabled(true);
}

void EnemyTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_type", _type);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_hpBar", _hpBar, Engine::Optional);
  visitor.Field("_animations", _animations, Engine::Optional);
  visitor.Field("_hitCollider", _hitCollider, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
