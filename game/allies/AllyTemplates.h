// The allies' entity templates in the level (archer towers, cannon, drones) and the look switch
// of the towers' arrows. Each tower starts hidden; the cannon's view and the drones' visuals
// stay as placed until the first upgrade signal of the level sets them.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/render/TransformRef.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "framework/viewhub/ViewComponent.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::PlayerAssistants {

class ArcherAnimation;
class CatapultAnimation;
class DroneAnimations;

class ArcherTemplate final : public Engine::CloneComponent<ArcherTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<ArcherAnimation> _animation;
  Data::PlayerUpgradeType _archerType = Data::PlayerUpgradeType::SimpleArcher;
  Engine::Render::TransformRef _shootPoint;
};

class CannonTemplate final : public Engine::CloneComponent<CannonTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<CatapultAnimation> _catapultAnimation;
  Engine::Render::TransformRef _kernelSpawn;
  Engine::Ref<Engine::GameObject> _view;
};

class DroneTemplate final : public Engine::CloneComponent<DroneTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _visual;
  Engine::Render::TransformRef _shootPoint;
  Engine::Ref<DroneAnimations> _droneAnimations;
};

// The look of each tower type's arrow.
struct HelperTypedBulletDictionary : Utils::OrvaneSerializedDictionary<Data::PlayerUpgradeType, Engine::Ref<Engine::GameObject>> {};

// On the arrow template: marks its entity as a tower's arrow and shows the firing tower's look.
class HelpersBulletVisualComponent final
    : public Engine::CloneComponent<HelpersBulletVisualComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void ChangeVisual(Data::PlayerUpgradeType type);
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  HelperTypedBulletDictionary _dictionary;
};

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::ArcherTemplate, "Modules.QX.PlayerAssistants.EntityTemplate.ArcherTemplate");
LF_TYPE_NAME(Modules::QX::PlayerAssistants::CannonTemplate, "Modules.QX.PlayerAssistants.EntityTemplates.CannonTemplate");
LF_TYPE_NAME(Modules::QX::PlayerAssistants::DroneTemplate, "Modules.QX.PlayerAssistants.ViewComponents.DroneTemplate");
LF_TYPE_NAME(Modules::QX::PlayerAssistants::HelpersBulletVisualComponent,
             "Modules.QX.PlayerAssistants.ViewComponents.HelpersBulletVisualComponent");
