// The level-in-world bar.
#include "game/screens/LevelProgressBarUI.h"

namespace Modules::QX::Screens {

// Sets the width of a fill rectangle from the config's world wave number. Awake starts it at zero
// width and each UpdateView computes it anew, both going through _fillSize with the height fixed
// at FillHeight.
void LevelProgressBarUI::Awake() {
  // Empty until the first refresh, whatever width the content was laid out with.
  _fillSize = {0.0f, FillHeight};
  if (Engine::UI::RectTransform* fill = _fill.Get()) fill->SetSizeDelta(_fillSize);
}

void LevelProgressBarUI::UpdateView() {
  const Data::GameConfig* config = _config.Get();
  Engine::UI::RectTransform* fill = _fill.Get();
  if (config == nullptr || fill == nullptr) return;
  const int wave = config->GetWorldWaveNumber();
  // With a base of 100 and a step of 50, wave 3 gives 100 + 50 * 2 = 200, while wave 1 ignores
  // both and takes _firstLevelValue.
  const float width = wave == 1 ? _firstLevelValue : _base + _levelStep * static_cast<float>(wave - 1);
  _fillSize = {width, FillHeight};
  fill->SetSizeDelta(_fillSize);
}

void LevelProgressBarUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_firstLevelValue", _firstLevelValue, Engine::Optional);
  visitor.Field("_base", _base, Engine::Optional);
  visitor.Field("_levelStep", _levelStep, Engine::Optional);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_fill", _fill, Engine::Optional);
  visitor.Field("_fillSize", _fillSize, Engine::Optional);
}

}  // namespace Modules::QX::Screens
