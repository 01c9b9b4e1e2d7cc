// Marks its own entity with PointerDown when the user presses on its UI object, for one frame.
// Linked to the entity when the object is spawned; until then (or once the entity or its world
// is gone) presses are ignored.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ui/PointerEvents.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::UserInput {

class UPointerListener : public Engine::CloneComponent<UPointerListener, ViewHub::ViewComponent>,
                         public Engine::UI::IPointerDownHandler {
 public:
  UPointerListener() = default;
  // A copy of the object listens for nobody until it is spawned itself.
  UPointerListener(const UPointerListener& other) : CloneComponent(other), IPointerDownHandler(other) {}
  UPointerListener& operator=(const UPointerListener&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;

 private:
  // With its world and generation, so that a press never lands on a recycled entity.
  Engine::Ecs::PackedEntityWithWorld _entity;
};

}  // namespace Modules::UserInput

LF_TYPE_NAME(Modules::UserInput::UPointerListener, "Modules.UserInput.UPointerListener");
