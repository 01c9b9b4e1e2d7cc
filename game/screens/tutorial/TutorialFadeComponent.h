// The dimming overlay of the talents walk-through. It stands under the interface root beside
// the screens and keeps itself the last of them, so that it draws above every screen however
// many are created after it. The scene container hands it to the walk-through.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Modules::QX::Tutorial {

class TutorialFadeComponent final : public Engine::CloneComponent<TutorialFadeComponent, Engine::Behaviour> {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsShown() const;
  Engine::UI::RectTransform* fadeRectTransform() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Transform* _uiRootTransform = nullptr;
  Engine::Ref<Engine::UI::Image> _fade;
};

}  // namespace Modules::QX::Tutorial

LF_TYPE_NAME(Modules::QX::Tutorial::TutorialFadeComponent, "Modules.QX.Tutorial.TutorialFadeComponent");
