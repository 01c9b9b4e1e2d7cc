// Marks a scene object as belonging to an upgrade type, for the outline pulse of a newly owned
// type: the entity gets Outlinable with the outline found on the object or below it, or a new
// one on the object (dilate and blur shifts 1), switched off until it pulses.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "framework/viewhub/ViewComponent.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::PlayerUpgrade {

class OutlinableComponent final : public Engine::CloneComponent<OutlinableComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  void SetUpgradeType(Data::PlayerUpgradeType type) { _playerUpgradeType = type; }

 private:
  Data::PlayerUpgradeType _playerUpgradeType = Data::PlayerUpgradeType::TripleShoot;
};

}  // namespace Modules::QX::PlayerUpgrade

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::OutlinableComponent, "Modules.QX.PlayerUpgrade.OutlinableComponent");
