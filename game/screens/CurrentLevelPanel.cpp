// The where-you-stand label.
#include "game/screens/CurrentLevelPanel.h"

namespace Modules::QX::Screens {

void CurrentLevelPanel::UpdateView() {
  Engine::UI::Label* view = _view.Get();
  const Data::GameConfig* config = _config.Get();
  if (view == nullptr || config == nullptr) return;
  // In world 3, level 5, the flag set gives 3 and the flag clear gives 5.
  const int number = _divideLevel ? config->GetWorldNumber() : config->GetWorldWaveNumber();
  // The three parts are joined without spaces, so the prefix and suffix must bring their own:
  // "Level " with 5 and an empty suffix reads "Level 5".
  view->SetText("{0}{1}{2}", _levelPrefix, number, _levelSuffix);
}

void CurrentLevelPanel::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_view", _view, Engine::Optional);
  visitor.Field("_levelPrefix", _levelPrefix, Engine::Optional);
  visitor.Field("_levelSuffix", _levelSuffix, Engine::Optional);
  visitor.Field("_divideLevel", _divideLevel, Engine::Optional);
  visitor.Field("_config", _config, Engine::Optional);
}

}  // namespace Modules::QX::Screens
