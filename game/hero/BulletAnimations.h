// On every bullet's object: the bullet's particle requests. Each posts a PlayParticleSignal of
// its kind at one of two points on the bullet, for the particle player to show later in the
// frame: hits and frost where the bullet struck, splashes (explosion, acid, lightning) at its
// burst point.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero::ViewComponents {

class BulletAnimations : public Engine::CloneComponent<BulletAnimations, ViewHub::ViewComponent> {
 public:
  BulletAnimations() = default;
  // A copy keeps its points but belongs to no entity until it is spawned itself.
  BulletAnimations(const BulletAnimations& other)
      : CloneComponent(other), _hitted(other._hitted), _explosion(other._explosion) {}
  BulletAnimations& operator=(const BulletAnimations&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;

  void OnHitted() { Request(ParticleType::Hit, _hitted); }
  void OnExplosion() { Request(ParticleType::Explosion, _explosion); }
  void OnFrost() { Request(ParticleType::Frost, _hitted); }
  void OnAcid() { Request(ParticleType::Acid, _explosion); }
  void OnLighting() { Request(ParticleType::Lightning, _explosion); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Request(ParticleType type, const Engine::Render::TransformRef& at) const;

  Engine::Render::TransformRef _hitted;
  Engine::Render::TransformRef _explosion;
  Engine::Ecs::PackedEntityWithWorld _entity;  // with its world
};

}  // namespace Modules::QX::Hero::ViewComponents

LF_TYPE_NAME(Modules::QX::Hero::ViewComponents::BulletAnimations, "Modules.QX.Hero.ViewComponents.BulletAnimations");
