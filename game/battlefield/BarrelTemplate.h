// The entity template on a barrel slot's object: the slot's barrel on top of the wall, with its
// navigation obstacle, the point on the ground where it lands, the kill box it rolls with, its
// model, the two particle effects of the fall and the roll, and its hold timer's bar. Spawning
// it (when the barrel is bought or put into the wall) switches the kill box off and gives the
// entity Barrel.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::Enemies {

class BarrelTemplate : public Engine::CloneComponent<BarrelTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Nav::NavMeshObstacle> _obstacle;
  Engine::Render::TransformRef _fallPoint;
  Engine::Ref<Engine::Collider> _killBox;
  Engine::Ref<Engine::GameObject> _visual;
  Engine::Ref<Engine::Fx::ParticleSystem> _fallDown;
  Engine::Ref<Engine::Fx::ParticleSystem> _roll;
  Engine::Ref<Engine::GameObject> _progressBar;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BarrelTemplate, "Modules.QX.Enemies.BarrelTemplate");
