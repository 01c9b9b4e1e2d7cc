// A label naming where the player stands: the world number or the level within the world,
// between a prefix and a suffix of the content's choosing. Its refresh is bound to a screen's
// show event.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Screens {

class CurrentLevelPanel final : public Engine::CloneComponent<CurrentLevelPanel, Engine::Behaviour> {
 public:
  void UpdateView();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Label> _view;
  std::string _levelPrefix;
  std::string _levelSuffix;
  bool _divideLevel = false;  // the world's number rather than the level in the world
  Engine::Ref<Data::GameConfig> _config;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::CurrentLevelPanel, "Modules.QX.Screens.CurrentLevelPanel");
