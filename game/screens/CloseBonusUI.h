// The upgrade choice's continue button: closes the choice.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Screens {

// Only raises the signal; it neither hides the screen nor touches the cards itself.
class CloseBonusUI final : public Engine::CloneComponent<CloseBonusUI, UICore::AUIEntity> {
 public:
  // Must run before a tap can have any effect. It may run again, since it replaces the button's
  // listeners.
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // A new entity with BonusUIClosedSignal.
  void Close();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  // Not owned and null until Init; Close checks that it still exists before using it.
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Entity _screen = Engine::Ecs::NullEntity;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::CloseBonusUI, "Modules.QX.Screens.CloseBonusUI");
