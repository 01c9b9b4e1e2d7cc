// The level-and-experience widget: the run's player level, its experience against the next
// threshold, and a bar that empties and fills again at a level-up.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/tween/Handles.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/PlayerExperienceConfig.h"

namespace Modules::QX::Screens {

class LevelAndExpUI final : public Engine::CloneComponent<LevelAndExpUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event: shows the world's cached experience and its level.
  void OnShow();
  void ChangeExp(int value);
  void ChangeLevel(int level, bool isMaxLevel);

  // The bar's share for `value` experience: from the threshold below to the next one.
  // Floating-point; two equal thresholds read as a full bar rather than a division by zero.
  static float BarValue(const Data::PlayerExperienceConfig& config, int value);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void SetMaxLevelLook(bool on);
  void UpdateBar(float value);

  bool _showMaxLevelAsNumber = false;
  Engine::Ref<Engine::GameObject> _maxLevelText;
  Engine::Ref<Engine::GameObject> _lvlTextPrefix;
  std::string _levelPrefix = "Lvl ";
  Engine::Ref<Engine::UI::Label> _level;
  Engine::Ref<Engine::UI::Label> _exp;
  Engine::Ref<Data::PlayerExperienceConfig> _experienceConfig;
  Engine::Ref<Engine::UI::Slider> _slider;
  Engine::Tween::TweenHandle _tween;
};

// On the widget's screen entity.
struct LevelAndExpUIView {
  LevelAndExpUI* View = nullptr;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::LevelAndExpUI, "Modules.QX.Screens.LevelAndExpUI");
LF_TYPE_NAME(Modules::QX::Screens::LevelAndExpUIView, "Modules.QX.Screens.LevelAndExpUIView");
