// The entity template of every bullet: the hero's arrow and the allies' projectiles. Spawning it
// gives the entity its Bullet and the marks of its kind. Hero bullets are pooled and outlive an
// in-place level restart; the allies' belong to the level and go with it.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::Hero {

class BulletTemplate : public Engine::CloneComponent<BulletTemplate, ViewHub::ViewElement> {
 public:
  enum class BulletType : int { Player = 0, Drone = 1, Cannon = 2 };

  BulletType Type = BulletType::Player;

  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::BulletTemplate, "Modules.QX.Hero.BulletTemplate");

template <>
struct Engine::EnumNames<Modules::QX::Hero::BulletTemplate::BulletType> {
  static constexpr EnumValue Values[] = {{"Player", 0}, {"Drone", 1}, {"Cannon", 2}};
};
