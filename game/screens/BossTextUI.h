// The HUD's boss warning: a few seconds after a boss enters the field its text appears, shakes
// and fades out. Showing the play screen stops any warning left over from the last round.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Handles.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Screens {

class BossTextUI final : public Engine::CloneComponent<BossTextUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event.
  void OnShow();
  // A second call while one runs starts another; the kept handle is then the newer one.
  void ShowAnimation();
  void OnDestroy() override;

  void SetText(Engine::UI::Label* text) { _text = text; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Label> _text;
  Engine::Tween::SequenceHandle _tween;
  glm::vec4 _origin{1.0f};
  glm::vec4 _transparent{1.0f, 1.0f, 1.0f, 0.0f};
};

// On the play screen's entity.
struct BossTextUIView {
  Engine::Ref<BossTextUI> View;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::BossTextUI, "Modules.QX.Screens.BossTextUI");
LF_TYPE_NAME(Modules::QX::Screens::BossTextUIView, "Modules.QX.Screens.BossTextUIView");
