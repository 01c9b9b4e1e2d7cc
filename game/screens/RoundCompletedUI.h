// The results screen's widget (on the won and the lost round's results): each time its screen
// shows it asks the round reward to pay out, and shows what was paid.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Screens {

class RoundCompletedUI final : public Engine::CloneComponent<RoundCompletedUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event.
  void OnShow();
  // "+" and each value in its shortest form.
  void UpdateView(float money, float diamonds, float exp);

  void SetTexts(Engine::UI::Label* money, Engine::UI::Label* diamonds, Engine::UI::Label* exp) {
    _money = money;
    _diamonds = diamonds;
    _exp = exp;
  }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Label> _money;
  Engine::Ref<Engine::UI::Label> _diamonds;
  Engine::Ref<Engine::UI::Label> _exp;
  Engine::Ecs::Entity _screen = Engine::Ecs::NullEntity;
  Engine::Ecs::World* _world = nullptr;
};

// On a results screen's entity: its widget (gone with the screen).
struct RoundCompletedView {
  Engine::Ref<RoundCompletedUI> View;
};

// On a results screen's entity each time it shows, until the round reward has paid out.
struct UpdateRoundCompleteUISignal {};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::RoundCompletedUI, "Modules.QX.Screens.RoundCompletedUI");
LF_TYPE_NAME(Modules::QX::Screens::RoundCompletedView, "Modules.QX.Screens.RoundCompletedView");
LF_TYPE_NAME(Modules::QX::Screens::UpdateRoundCompleteUISignal, "Modules.QX.Screens.UpdateRoundCompleteUISignal");
