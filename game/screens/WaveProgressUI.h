// The HUD's wave bar: one slider per level of a block of five. When the play screen shows, the
// levels of the block already played stand full; the current level's slider then follows the
// waves sent (driven by UpdateLevelProgressUISystem through LevelProgressView).
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Handles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Screens {

class WaveProgressUI final : public Engine::CloneComponent<WaveProgressUI, UICore::AUIEntity> {
 public:
  // Levels per block of the bar; a block's sliders are filled up to the current level.
  static constexpr int LevelsPerBlock = 5;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event.
  void OnShow();
  void ResetView();
  // Slides slider `wave` to `value`; an index outside the bar is ignored.
  void SetProgress(int wave, float value);
  void OnDestroy() override;

  void SetSliders(std::vector<Engine::Ref<Engine::UI::Slider>> sliders) { _progressSliders = std::move(sliders); }
  void SetConfig(Data::GameConfig* config) { _gameConfig = config; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<Engine::UI::Slider>> _progressSliders;
  Engine::Ref<Data::GameConfig> _gameConfig;
  Engine::Tween::TweenHandle _tween;
};

// On the play screen's entity.
struct LevelProgressView {
  Engine::Ref<WaveProgressUI> View;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::WaveProgressUI, "Modules.QX.Screens.WaveProgressUI");
LF_TYPE_NAME(Modules::QX::Screens::LevelProgressView, "Modules.QX.Screens.LevelProgressView");
