// Lets a scene carry its own pointer-event system so that it can be run by itself: at start the
// scene's event system is switched on only when no other enabled event system stands on an
// active object; otherwise it stays off and the one already running keeps the pointer.
//
// The engine delivers pointer events itself, so "an event system" here is any behaviour of the
// same type as `_eventSystem`: the scene's own stand-in and its counterparts in other scenes.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Modules::QX::Flow {

class EventSystemEnabler final : public Engine::CloneComponent<EventSystemEnabler> {
 public:
  void Start() override;

  bool WillEnable() const { return _willEnable; }
  void SetEventSystem(Engine::Behaviour* eventSystem) { _eventSystem = eventSystem; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  bool AnyEnabledEventSystem() const;

  Engine::Ref<Engine::Behaviour> _eventSystem;
  bool _willEnable = true;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::EventSystemEnabler, "Modules.QX.Flow.EventSystemEnabler");
