// Two looks of one place on a screen, one before the player reaches a level of the whole game
// and one from that level on. The choice is bound to a screen's show event.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Screens {

class ShowElementDecider final : public Engine::CloneComponent<ShowElementDecider, Engine::Behaviour> {
 public:
  void Show();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  int _levelToShow = 0;  // the stored level index from which `_showAfter` takes over
  Engine::Ref<Engine::GameObject> _showBefore;
  Engine::Ref<Engine::GameObject> _showAfter;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::ShowElementDecider, "Modules.QX.Screens.ShowElementDecider");
