// One of the lobby's two world arrows, a screen part: a click asks for the previous or next
// world by putting ChangeWorldSignal on its screen's entity. Clicks come between runs, so the
// whole next run sees the request; two clicks in one frame leave one request (the same
// component on the same entity).
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Event.h"
#include "framework/uicore/AUIEntity.h"
#include "game/flow/WorldComponents.h"

namespace Engine::UI {
class Button;
}

namespace Modules::QX::Flow {

class ChangeWorldButtonUI final : public Engine::CloneComponent<ChangeWorldButtonUI, UICore::AUIEntity> {
 public:
  ChangeWorldButtonUI() = default;
  // A copy listens to its own button once it awakens, and belongs to no screen until then.
  ChangeWorldButtonUI(const ChangeWorldButtonUI& other) : CloneComponent(other), _buttonDirection(other._buttonDirection) {}
  ChangeWorldButtonUI& operator=(const ChangeWorldButtonUI&) = delete;

  void Awake() override;
  void OnDestroy() override;
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnClick();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  ButtonDirection _buttonDirection = ButtonDirection::Right;
  Engine::Ecs::PackedEntityWithWorld _screen;
  Engine::Ref<Engine::UI::Button> _button;  // its own object's, found when it awakens
  Engine::UI::ListenerId _listener;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::ChangeWorldButtonUI, "Modules.QX.Flow.ChangeWorldButtonUI");
