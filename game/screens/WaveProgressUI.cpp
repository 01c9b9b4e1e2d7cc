// The wave bar.
#include "game/screens/WaveProgressUI.h"

#include <algorithm>

#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"

namespace Modules::QX::Screens {

// Shows the player's place in a block of levels as a row of sliders and puts itself on the
// screen's entity as LevelProgressView, where systems can find it. Showing the screen sets every
// slider to full or empty at once from the config's world wave number; SetProgress later slides a
// single one over 0.2 seconds. The whole bar shares one tween handle, so a new slide first kills
// the one before it.
void WaveProgressUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<LevelProgressView>().GetOrAdd(screen).View = this;
}

void WaveProgressUI::OnShow() { ResetView(); }

void WaveProgressUI::ResetView() {
  const Data::GameConfig* config = _gameConfig.Get();
  const int wave = config != nullptr ? config->GetWorldWaveNumber() : 1;
  // The wave number counts from 1: wave 8 gives (8 - 1) % 5 = 2 full sliders, and wave 6 gives 0,
  // an empty bar for a new block. With no config, wave 1 also leaves the bar empty.
  const int filled = std::min(static_cast<int>(_progressSliders.size()), (wave - 1) % LevelsPerBlock);
  for (int i = 0; i < static_cast<int>(_progressSliders.size()); ++i) {
    if (Engine::UI::Slider* slider = _progressSliders[static_cast<std::size_t>(i)].Get())
      slider->SetValue(i < filled ? 1.0f : 0.0f);
  }
}

void WaveProgressUI::SetProgress(int wave, float value) {
  if (wave < 0 || wave >= static_cast<int>(_progressSliders.size())) return;
  Engine::UI::Slider* slider = _progressSliders[static_cast<std::size_t>(wave)].Get();
  // An index outside the bar leaves the running slide alone, but an empty slot inside it still
  // ends that slide.
  Engine::Tween::Default().Kill(_tween, true);
  if (slider == nullptr) return;
  // The tween's lambdas hold a raw pointer, so this handle lets the link report whether the slider
  // still exists.
  const Engine::Ref<Engine::UI::Slider> link = slider;
  _tween = Engine::Tween::Default()
               .To([slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); }, value, 0.2f)
               .SetTarget(this)
               .SetLink([link] { return static_cast<bool>(link); });
}

// Finds the slide through the SetTarget(this) given in SetProgress.
void WaveProgressUI::OnDestroy() { Engine::Tween::Default().KillByTarget(this); }

void WaveProgressUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_progressSliders", _progressSliders, Engine::Optional);
  visitor.Field("_gameConfig", _gameConfig, Engine::Optional);
}

}  // namespace Modules::QX::Screens
