// The settings screen's home button: shown only during play, it asks the popup for a
// confirmation and, once confirmed, asks the flow to leave the round.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Settings {

class HomePopup;

class HomeButtonUI final : public Engine::CloneComponent<HomeButtonUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;
  // A new entity with ExitGameTag.
  void ExitToLobby();
  void Show();
  void Hide();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<HomePopup> _popup;
  Engine::Ecs::World* _world = nullptr;
  Engine::UI::ListenerId _exitListener;
};

}  // namespace Modules::QX::Settings

LF_TYPE_NAME(Modules::QX::Settings::HomeButtonUI, "Modules.QX.Settings.HomeButtonUI");
