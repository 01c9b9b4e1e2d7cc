// The home button.
#include "game/screens/settings/HomeButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "game/flow/Components.h"
#include "game/screens/settings/Components.h"
#include "game/screens/settings/HomePopup.h"
#include "game/screens/settings/SettingsButtons.h"

namespace Modules::QX::Settings {

// Links the home button to its popup and a confirmed exit to the game flow. A click only shows the
// popup; its OnConfirmExit event then leads to ExitToLobby, which puts an ExitGameTag into the
// world. Show and Hide switch the button's whole object, and HomeButtonView lets systems reach
// them.
void HomeButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  if (Engine::UI::Button* button = _button.Get()) {
    const Engine::Ref<HomePopup> popup = _popup;
    button->OnClick().AddListener([popup] {
      if (HomePopup* found = popup.Get()) found->Show();
    });
  }
  // The view gets an entity of its own, not the screen's, so several home buttons can be
  // registered side by side.
  world.GetPool<HomeButtonView>().Add(world.NewEntity()).View = this;
  if (HomePopup* popup = _popup.Get()) _exitListener = popup->OnConfirmExit.AddListener([this] { ExitToLobby(); });
}

void HomeButtonUI::OnDestroy() {
  // No id is kept for the click listener, so all listeners of the button go, including ones added
  // elsewhere; the popup loses only this object's own.
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveAllListeners();
  if (HomePopup* popup = _popup.Get()) popup->OnConfirmExit.RemoveListener(_exitListener);
}

void HomeButtonUI::ExitToLobby() {
  // The request is dropped when the world is no longer alive.
  if (Engine::Ecs::World* world = LiveWorld(_world)) world->GetPool<Flow::ExitGameTag>().Add(world->NewEntity());
}

void HomeButtonUI::Show() { GetGameObject()->SetActive(true); }
void HomeButtonUI::Hide() { GetGameObject()->SetActive(false); }

void HomeButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_popup", _popup, Engine::Optional);
}

}  // namespace Modules::QX::Settings
