// The lobby's talent button, a screen part: its badge tells that a talent can be bought. Set up,
// it registers itself (TalentLobbyButtonView) and asks for its badge to be decided in the next
// run (TalentLobbyButtonShownTag); the update check then shows or hides the badge.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Image.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::PlayerTalents::UI {

class TalentLobbyButtonUI final : public Engine::CloneComponent<TalentLobbyButtonUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Show();
  void Hide();

  // For a button built in code rather than read from content.
  void SetParts(Engine::UI::Image* updateIcon) { _updateIcon = updateIcon; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Image> _updateIcon;  // the badge
};

}  // namespace Modules::QX::PlayerTalents::UI

LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::TalentLobbyButtonUI, "Modules.QX.PlayerTalents.UI.TalentLobbyButtonUI");
