// The play screen's danger arrows: one on each side, popping up and shrinking away again when a
// ladder is raised out of sight on that side (ShowLadderDangerUIProcessing picks the side). A
// new show on a side restarts that side's tween from the arrow's current scale.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Handles.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Enemies {

class LadderDangerUI : public Engine::CloneComponent<LadderDangerUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event: both arrows hidden, their tweens stopped.
  void OnShow();
  void ShowLeft();
  void ShowRight();

  // Content and tests set these before the screen is initialised.
  void SetArrows(Engine::Ref<Engine::GameObject> left, Engine::Ref<Engine::GameObject> right) {
    _left = left;
    _right = right;
  }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  static Engine::Tween::SequenceHandle LadderShowTween(Engine::GameObject& arrow);

  Engine::Ref<Engine::GameObject> _left;
  Engine::Ref<Engine::GameObject> _right;
  Engine::Tween::SequenceHandle _leftTween;
  Engine::Tween::SequenceHandle _rightTween;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::LadderDangerUI, "Modules.QX.Enemies.LadderDangerUI");
