// Base of the screen buttons that act on click: a screen part that keeps the world and its
// screen's entity, and runs Do() whenever its button is clicked (bound when its object
// awakens). Concrete buttons derive through Engine::CloneComponent<Derived, WordEventButton>.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::UICore {

class WordEventButton : public AUIEntity {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Awake() override;
  void OnDestroy() override;

  void SetButton(Engine::UI::Button* button) { _button = button; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 protected:
  virtual void Do() = 0;

  // The world while it still exists, else null (the bootstrap may have been rebuilt).
  Engine::Ecs::World* LiveWorld() const;
  Engine::Ecs::Entity Screen() const { return _screen; }

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Entity _screen = Engine::Ecs::NullEntity;
  Engine::UI::ListenerId _listener;
};

}  // namespace Modules::UICore
