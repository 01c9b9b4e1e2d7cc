// A roulette sector's label.
#include "game/rewarded/RouletteSector.h"

namespace Modules::QX::Rewarded {

// Writes the sector's multiplier to its label, so 2.5 reads x2.5; a sector without a label is left
// alone.
void RouletteSector::UpdateSectorInfo(float value) {
  if (Engine::UI::Label* label = _sectorDataText.Get()) label->SetText("x{0}", value);
}

void RouletteSector::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_type", _type, Engine::Optional);
  visitor.Field("_sectorDataText", _sectorDataText, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
