// A label that reads differently on a world's first level: the content gives both texts, and
// the choice is bound to a screen's show event.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Screens {

class ChangeTextDecider final : public Engine::CloneComponent<ChangeTextDecider, Engine::Behaviour> {
 public:
  void Show();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::string _originText;
  std::string _changeToText;  // on the world's first level
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Engine::UI::Label> _text;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::ChangeTextDecider, "Modules.QX.Screens.ChangeTextDecider");
