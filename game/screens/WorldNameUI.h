// The lobby panel's world title, a screen part: the world selection refreshes it with the
// current world's name and how many times that world was completed. It registers itself on its
// screen's entity as WorldNameView.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Screens {

class WorldNameUI final : public Engine::CloneComponent<WorldNameUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void UpdateView();

  // For parts built in code rather than read from content.
  void SetParts(Engine::UI::Label* worldName, Data::GameConfig* config, Engine::UI::Label* completedMark,
                std::string completedMarkPrefix) {
    _worldName = worldName;
    _gameConfig = config;
    _completedMark = completedMark;
    _completedMarkPrefix = std::move(completedMarkPrefix);
  }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Label> _worldName;
  Engine::Ref<Data::GameConfig> _gameConfig;
  Engine::Ref<Engine::UI::Label> _completedMark;
  std::string _completedMarkPrefix;
};

// On the lobby panel's entity: its world title.
struct WorldNameView {
  Engine::Ref<WorldNameUI> View;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::WorldNameUI, "Modules.QX.Screens.WorldNameUI");
LF_TYPE_NAME(Modules::QX::Screens::WorldNameView, "Modules.QX.Screens.WorldNameView");
