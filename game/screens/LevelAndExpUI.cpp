// The level-and-experience widget.
#include "game/screens/LevelAndExpUI.h"

#include <cmath>

#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "game/data/PlayerDataSerializer.h"

namespace Modules::QX::Screens {

// Turns the player's cached experience into a level number, an experience text and a bar. Init
// registers the widget on the screen entity and calls OnShow, which passes the experience to
// ChangeExp and the level derived from it to ChangeLevel. The bar's share comes from BarValue and
// is written through UpdateBar, whose single tween handle is shared by all callers. The level and
// maximum looks swap only while _showMaxLevelAsNumber is off.
void LevelAndExpUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<LevelAndExpUIView>().GetOrAdd(screen).View = this;
  OnShow();
}

void LevelAndExpUI::OnShow() {
  const Data::PlayerExperienceConfig* config = _experienceConfig.Get();
  if (config == nullptr) return;
  const float exp = Data::PlayerDataSerializer::GetPlayerExp();
  ChangeExp(static_cast<int>(exp));
  const int level = config->GetLevel(exp);
  // Levels are indexes into the threshold table, so with ten thresholds level 9 is the last one
  // and counts as the maximum.
  ChangeLevel(level, level + 1 >= config->Count());
}

// With thresholds 100 and 250, a value of 160 whose next level is 1 gives (160 - 100) / (250 -
// 100) = 0.4.
float LevelAndExpUI::BarValue(const Data::PlayerExperienceConfig& config, int value) {
  const int nextLevel = config.GetNextLevel(static_cast<float>(value));
  // A negative index means no threshold lies ahead, and it must not reach the table lookup below.
  if (nextLevel < 0) return 1.0f;
  const auto next = static_cast<float>(config.ExpToEachLevel[static_cast<std::size_t>(nextLevel)]);
  // The first threshold has none below it, so its stretch starts at 0: 30 toward a first threshold
  // of 100 gives 0.3.
  const float current =
      nextLevel == 0 ? 0.0f : static_cast<float>(config.ExpToEachLevel[static_cast<std::size_t>(nextLevel - 1)]);
  if (next <= current) return 1.0f;
  return (static_cast<float>(value) - current) / (next - current);
}

void LevelAndExpUI::ChangeExp(int value) {
  const Data::PlayerExperienceConfig* config = _experienceConfig.Get();
  if (config == nullptr || config->Count() == 0) return;
  UpdateBar(BarValue(*config, value));
  if (Engine::UI::Label* text = _exp.Get()) {
    const int nextLevel = config->GetNextLevel(static_cast<float>(value));
    text->SetText("{0} / {1}", value, config->ExpToEachLevel[static_cast<std::size_t>(nextLevel)]);
  }
}

void LevelAndExpUI::ChangeLevel(int level, bool isMaxLevel) {
  Engine::UI::Label* text = _level.Get();
  if (text == nullptr) return;
  // Players count from 1 before the first level-up.
  text->SetText("{0}{1}", _levelPrefix, level + 2);
  if (!_showMaxLevelAsNumber) SetMaxLevelLook(isMaxLevel);
}

void LevelAndExpUI::SetMaxLevelLook(bool on) {
  if (Engine::UI::Slider* slider = _slider.Get()) UpdateBar(on ? 1.0f : slider->GetValue());
  if (Engine::GameObject* max = _maxLevelText.Get()) max->SetActive(on);
  if (Engine::UI::Label* level = _level.Get()) level->GetGameObject()->SetActive(!on);
  if (Engine::GameObject* prefix = _lvlTextPrefix.Get()) prefix->SetActive(!on);
}

void LevelAndExpUI::UpdateBar(float value) {
  Engine::UI::Slider* slider = _slider.Get();
  if (slider == nullptr) return;
  // The running tween has to end first, or two tweens would write the slider in the same frames.
  Engine::Tween::Default().Kill(_tween, true);
  // A share above 1 is not animated: the bar is emptied at once and no new tween starts.
  if (value > 1.0f) {
    slider->SetValue(0.0f);
    return;
  }
  // After a level-up the bar stands full: it empties and fills again.
  if (std::abs(slider->GetValue() - 1.0f) <= 0.001f) slider->SetValue(0.0f);
  // The getter and setter below hold a raw pointer, so this handle is what lets the tween notice
  // that the slider is gone.
  const Engine::Ref<Engine::UI::Slider> link = slider;
  _tween = Engine::Tween::Default()
               .To([slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); }, value, 0.2f)
               .SetUpdate(true)
               .SetTarget(this)
               .SetLink([link] { return static_cast<bool>(link); });
}

void LevelAndExpUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_showMaxLevelAsNumber", _showMaxLevelAsNumber, Engine::Optional);
  visitor.Field("_maxLevelText", _maxLevelText, Engine::Optional);
  visitor.Field("_lvlTextPrefix", _lvlTextPrefix, Engine::Optional);
  visitor.Field("_levelPrefix", _levelPrefix, Engine::Optional);
  visitor.Field("_level", _level, Engine::Optional);
  visitor.Field("_exp", _exp, Engine::Optional);
  visitor.Field("_experienceConfig", _experienceConfig, Engine::Optional);
  visitor.Field("_slider", _slider, Engine::Optional);
}

}  // namespace Modules::QX::Screens
