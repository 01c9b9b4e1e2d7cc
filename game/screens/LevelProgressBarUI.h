// A bar whose fill widens with the level reached in the world: the first level has a width of
// its own, the later ones grow from a base by a fixed step. Its refresh is bound to a screen's
// show event.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Screens {

class LevelProgressBarUI final : public Engine::CloneComponent<LevelProgressBarUI, Engine::Behaviour> {
 public:
  static constexpr float FillHeight = 74.0f;

  void Awake() override;
  void UpdateView();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  float _firstLevelValue = 0.0f;
  float _base = 0.0f;
  float _levelStep = 0.0f;
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Engine::UI::RectTransform> _fill;
  glm::vec2 _fillSize{0.0f};
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::LevelProgressBarUI, "Modules.QX.Screens.LevelProgressBarUI");
