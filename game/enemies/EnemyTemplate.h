// The enemy template: the entity template on an enemy kind's object. Spawning it makes the
// object a live enemy of its kind: configuration row, health bar, level tags, experience and the
// hit collider; the kind's view components then add what the kind does.
#pragma once

#include "engine/core/Handle.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/EnemyTypes.h"

namespace Engine {
class Collider;
}
namespace Engine::UI {
class Slider;
}
namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class EnemyAnimations;

class EnemyTemplate : public Engine::CloneComponent<EnemyTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  Data::EnemyTypes Type() const { return _type; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Data::EnemyTypes _type = Data::EnemyTypes::Simple;
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Engine::UI::Slider> _hpBar;
  Engine::Ref<EnemyAnimations> _animations;
  Engine::Ref<Engine::Collider> _hitCollider;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyTemplate, "Modules.QX.Enemies.EnemyTemplate");
