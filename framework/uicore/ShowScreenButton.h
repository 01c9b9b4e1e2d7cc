// A screen part that opens an editor-set screen {_targetLayer, _targetID} on click: the way to
// reach screens that no code asks for.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::UICore {

class ShowScreenButton : public Engine::CloneComponent<ShowScreenButton, AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Awake() override;
  void OnDestroy() override;

  void SetTarget(Engine::UI::Button* button, int layer, int id) {
    _button = button;
    _targetLayer = layer;
    _targetID = id;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Request() const;

  Engine::Ref<Engine::UI::Button> _button;
  int _targetID = 0;
  int _targetLayer = 0;
  Engine::Ecs::World* _world = nullptr;
  Engine::UI::ListenerId _listener;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ShowScreenButton, "Modules.UICore.ShowScreenButton");
