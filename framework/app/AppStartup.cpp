// The start-up sequence.
#include "framework/app/AppStartup.h"

#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/tween/Scheduler.h"

namespace Modules::App {

// Start sizes the tween pools, requests the banner and arms the delayed scene load, without
// waiting for the banner. The banner callback carries the object's id and looks it up again, so a
// late answer starts no routine on a destroyed object.
void AppStartup::Install(Container::IContainer& /*container*/) {}

void AppStartup::Start() {
  Engine::Tween::Default().SetCapacity(TweenCapacity, SequenceCapacity);
  Engine::Services::Ads().ShowBanner([id = GetId()] {
    // The SDK answers between frames; the object may be gone by then.
    if (auto* self = dynamic_cast<AppStartup*>(Engine::ResolveObject(id))) {
      self->StartRoutine(self->HideBannerAtEndOfFrame());
    }
  });
  // Cleared before InitCallback, which returns early while it is set, so each Start arms the load.
  _loadStarted = false;
  InitCallback();
}

Engine::Routine AppStartup::HideBannerAtEndOfFrame() {
  co_await Engine::WaitForEndOfFrame{};
  Engine::Services::Ads().HideBanner();
}

void AppStartup::InitCallback() {
  if (_loadStarted) return;
  Invoke("LoadGame", LoadGameDelay, [this] { LoadGame(); });
  _loadStarted = true;
}

void AppStartup::LoadGame() { Engine::SceneManager::LoadScene(GameSceneBuildIndex); }

}  // namespace Modules::App
