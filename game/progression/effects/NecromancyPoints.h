// In the level content: the places where necromancy raises knights. Puts them, all free, on its
// entity when the level spawns.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewComponent.h"

namespace Engine {
class GameObject;
}

namespace Modules::QX::PlayerUpgrade::OrvaneComponents {

class NecromancyPoints final : public Engine::CloneComponent<NecromancyPoints, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _necromancyPoints;
};

}  // namespace Modules::QX::PlayerUpgrade::OrvaneComponents

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::OrvaneComponents::NecromancyPoints,
             "Modules.QX.PlayerUpgrade.OrvaneComponents.NecromancyPoints");
