// The entity templates of the upgrades' level objects: the barricades in front of the wall, the
// spike traps (all off until the Spikes upgrade shows them; the group's entity is a damage zone
// through its view components) and the saw track with its saws, each saw a damage zone of its
// own entity whose trigger contacts its listener delivers there.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/TransformRef.h"
#include "framework/physics/TriggerListener.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::PlayerUpgrade {

class BarricadeTemplate final : public Engine::CloneComponent<BarricadeTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _barricades;
};

class SpikeGroupTemplate final : public Engine::CloneComponent<SpikeGroupTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _spikeTransforms;
};

class SawTemplate final : public Engine::CloneComponent<SawTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<Physics::TriggerListener>> _saws;
  Engine::Render::TransformRef _leftPoint;
  Engine::Render::TransformRef _rightPoint;
  Engine::Ref<Engine::GameObject> _visual;
};

// Tags its entity as a damage zone (the spike group, a burning ring).
class DamageZoneComponent final : public Engine::CloneComponent<DamageZoneComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

}  // namespace Modules::QX::PlayerUpgrade

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::BarricadeTemplate, "Modules.QX.PlayerUpgrade.BarricadeTemplate");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::SpikeGroupTemplate, "Modules.QX.PlayerUpgrade.SpikeGroupTemplate");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::SawTemplate, "Modules.QX.PlayerUpgrade.SawTemplate");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::DamageZoneComponent, "Modules.QX.PlayerUpgrade.DamageZoneComponent");
