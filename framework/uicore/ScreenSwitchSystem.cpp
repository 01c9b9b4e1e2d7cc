// Handling screen requests.
#include "framework/uicore/ScreenSwitchSystem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/uicore/ScreenHistory.h"
#include "framework/uicore/ScreensCollection.h"

namespace Modules::UICore {

// Turns ShowScreenTag requests into shown and hidden screens. A request is first applied to the
// UIScreen entities already created on its layer, and a copy is made from the collection when none
// of them has the requested ID. The result of that walk travels in _screenFound, which Handle
// resets for each request. Run relies on the world and the two filters stored by Init, so Init has
// to come first.
void ScreenSwitchSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _filter = &_world->Filter<ShowScreenTag>().End();
  _screens = &_world->Filter<UIScreen>().End();
}

void ScreenSwitchSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& requests = _world->GetPool<ShowScreenTag>();
  for (const Engine::Ecs::Entity entity : *_filter) {
    // A copy: showing and hiding run editor-bound events, which may make further requests.
    const ShowScreenTag request = requests.Get(entity);
    Handle(request);
    // The update marker goes on an entity of its own, and it is added for hide-only and failed
    // requests too.
    _world->GetPool<UIUpdate>().Add(_world->NewEntity());
    _world->DelEntity(entity);
  }
}

void ScreenSwitchSystem::Handle(const ShowScreenTag& request) {
  _screenFound = false;
  ApplyToCreatedScreens(request);
  // A hide request matches no created screen, because a screen is never created with HideID. With
  // screen 5 active on layer 2, the request {2, -100} hides screen 5, leaves _screenFound false
  // and stops here.
  if (!_screenFound && request.ID != ShowScreenTag::HideID) CreateScreen(request);
}

void ScreenSwitchSystem::ApplyToCreatedScreens(const ShowScreenTag& request) {
  auto& screens = _world->GetPool<UIScreen>();
  auto& updated = _world->GetPool<ScreenUpdateTag>();
  for (const Engine::Ecs::Entity entity : *_screens) {
    UIScreen& screen = screens.Get(entity);
    if (screen.Layer != request.Layer) continue;
    if (screen.ID == request.ID) {
      // Shown again even when already active: its show chain and show event run once more.
      screen.Active = true;
      if (ECSUIScreen* view = screen.Screen.Get()) view->Show();
      updated.GetOrAdd(entity);
      _screenFound = true;
      ScreenHistory::Record(request.Layer, request.ID);
    } else if (screen.Active) {
      // Inactive screens are passed over, so a screen that is already hidden does not run its hide
      // chain again.
      screen.Active = false;
      if (ECSUIScreen* view = screen.Screen.Get()) view->Hide();
    }
  }
}

void ScreenSwitchSystem::CreateScreen(const ShowScreenTag& request) {
  ECSUIScreen* screenTemplate =
      _screensCollection != nullptr ? _screensCollection->GetScreen(request.ID, request.Layer) : nullptr;
  // A missing collection and a missing template end up here alike. The layer's active screen has
  // been hidden by now, so the layer stays without an active one.
  if (screenTemplate == nullptr) {
    Engine::Log::Error(fmt::format("<color=red>Screens:</color> no screen template for layer {} and ID {}",
                                   request.Layer, request.ID));
    return;
  }
  Engine::GameObject& copy = Engine::Instantiate(*screenTemplate->GetGameObject(), _screensRoot.Get());
  // A copy of the template's object holds the copy of its screen.
  ECSUIScreen* screen = copy.GetComponent<ECSUIScreen>();
  const Engine::Ecs::Entity entity = _world->NewEntity();
  screen->Init(*_world, entity, request.ID, request.Layer);
  // The screen is registered as active before Show runs, so code reached from Show already finds
  // it in the pool.
  _world->GetPool<UIScreen>().Add(entity) = UIScreen{request.Layer, request.ID, true, screen};
  screen->Show();
  _world->GetPool<ScreenUpdateTag>().GetOrAdd(entity);
  ScreenHistory::Record(request.Layer, request.ID);
}

}  // namespace Modules::UICore
