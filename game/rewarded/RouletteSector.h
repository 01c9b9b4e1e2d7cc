// One sector of the money roulette's wheel: its place around the wheel (which keys its
// multiplier) and the label that shows the multiplier.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "game/data/AdsConfig.h"

namespace Modules::QX::Rewarded {

class RouletteSector final : public Engine::CloneComponent<RouletteSector, Engine::Behaviour> {
 public:
  Data::RouletteSectorType SectorType() const { return _type; }
  // "x" and the multiplier in its shortest form: x2, x1.5.
  void UpdateSectorInfo(float value);

  void SetType(Data::RouletteSectorType type) { _type = type; }
  void SetText(Engine::UI::Label* label) { _sectorDataText = label; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Data::RouletteSectorType _type = Data::RouletteSectorType::Top;
  Engine::Ref<Engine::UI::Label> _sectorDataText;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::RouletteSector, "Modules.QX.Rewarded.RouletteSector");
