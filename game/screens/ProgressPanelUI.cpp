// The world progress panel.
#include "game/screens/ProgressPanelUI.h"

#include <algorithm>

#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"

namespace Modules::QX::Screens {

// Lights groups of marks up to the level reached in a world and writes the matching text. Init
// publishes the panel on the screen entity, and UpdateView redraws it from the progression and the
// config. ProgressPart passes each call on to its marks that are set.
void ProgressPart::Activate() {
  for (const Engine::Ref<ProgressElement>& element : _elements)
    if (ProgressElement* e = element.Get()) e->Activate();
}

void ProgressPart::Deactivate() {
  for (const Engine::Ref<ProgressElement>& element : _elements)
    if (ProgressElement* e = element.Get()) e->Deactivate();
}

void ProgressPart::ActivateFirst() {
  if (_elements.empty()) return;
  if (ProgressElement* first = _elements.front().Get()) first->Activate();
}

void ProgressPart::VisitFields(Engine::FieldVisitor& v) { v.Field("_elements", _elements, Engine::Optional); }

void ProgressPanelUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<ProgressPanel>().GetOrAdd(screen).View = this;
}

// Five parts stand for three levels each, so level 7 lights 7 / 3 = 2 of them.
int ProgressPanelUI::WholeParts(int reached, int parts) {
  if (parts <= 0) return 0;
  const int perPart = LevelsShown / parts;
  // More than 15 parts make the integer division yield 0, which must not become the divisor below.
  if (perPart == 0) return 0;
  // With parts that do not divide 15 (four of three levels) the last levels would light a part
  // past the row's end.
  return std::clamp(reached / perPart, 0, parts);
}

void ProgressPanelUI::UpdateView() {
  int reached = 0;
  // Wave 0 stands for a locked world: reached stays 0 and no mark is lit.
  if (PlayerLevel::ProgressionInfo::GetWave() != 0) {
    reached = _config ? _config->GetWorldWaveNumber() : PlayerLevel::ProgressionInfo::GetWave();
    if (Engine::UI::Label* text = _waveText.Get()) text->SetText("Wave {0} / 15", reached);
  } else if (Engine::UI::Label* text = _waveText.Get()) {
    text->SetText("Locked");
  }
  // Everything goes dark first, since the world shown now may be less advanced than the last one.
  for (ProgressPart& part : _parts) part.Deactivate();
  if (_parts.empty()) return;
  // Shows a start before a whole part is earned: at level 1 of five parts, WholeParts is still 0.
  if (reached > 0) _parts.front().ActivateFirst();
  const int whole = WholeParts(reached, static_cast<int>(_parts.size()));
  for (int i = 0; i < whole; ++i) _parts[static_cast<std::size_t>(i)].Activate();
}

void ProgressPanelUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_parts", _parts, Engine::Optional);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_waveText", _waveText, Engine::Optional);
}

}  // namespace Modules::QX::Screens
