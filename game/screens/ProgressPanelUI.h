// The lobby's world progress panel: the level reached in the selected world as "Wave n / 15"
// (or "Locked" for a world not reached) and a row of parts, each a group of level marks, lit up
// to that level. A world always has 15 levels here, whatever the levels-per-world setting.
// The world selection refreshes it through ProgressPanel.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/GameConfig.h"
#include "game/screens/ProgressElement.h"

namespace Modules::QX::Screens {

// A group of marks that lights up together.
struct ProgressPart {
  std::vector<Engine::Ref<ProgressElement>> _elements;

  void Activate();
  void Deactivate();
  void ActivateFirst();
  void VisitFields(Engine::FieldVisitor& v);
};

class ProgressPanelUI final : public Engine::CloneComponent<ProgressPanelUI, UICore::AUIEntity> {
 public:
  static constexpr int LevelsShown = 15;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void UpdateView();

  // The parts lit whole at level `reached` of LevelsShown with `parts` parts: never more than
  // there are, and none when the parts outnumber the levels.
  static int WholeParts(int reached, int parts);

  void SetParts(std::vector<ProgressPart> parts) { _parts = std::move(parts); }
  void SetConfig(Data::GameConfig* config) { _config = config; }
  void SetWaveText(Engine::UI::Label* text) { _waveText = text; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<ProgressPart> _parts;
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Engine::UI::Label> _waveText;
};

// On the lobby panel's entity.
struct ProgressPanel {
  Engine::Ref<ProgressPanelUI> View;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::ProgressPanelUI, "Modules.QX.Screens.ProgressPanelUI");
LF_TYPE_NAME(Modules::QX::Screens::ProgressPanel, "Modules.QX.Screens.ProgressPanel");
