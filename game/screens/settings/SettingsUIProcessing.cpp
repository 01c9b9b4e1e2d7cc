// The settings screen's flow.
#include "game/screens/settings/SettingsUIProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "game/flow/Components.h"
#include "game/progression/panel/KnownUpgradesUI.h"
#include "game/screens/ScreenRequests.h"
#include "game/screens/settings/Components.h"
#include "game/screens/settings/HomeButtonUI.h"

namespace Modules::QX::Settings {

using PlayerUpgrade::KnownUpgradesView;

// Reads the frame's request entities and answers them with screen, layer and pause requests. Run
// handles open, shown, close and exit in that order, then deletes the first three kinds of
// request. Whether a GamePlayState entity exists decides if the HUD and the pause are touched at
// all. The pause is the one delayed step: Shown schedules it, Close, an exit or Destroy cancels
// it, and PauseIfStillShown checks the situation again when it fires.
void SettingsUIProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _open = &_world->Filter<ShowSettingsScreenTag>().End();
  _shown = &_world->Filter<SettingsShownTag>().End();
  _close = &_world->Filter<CloseSettingsTag>().End();
  _exit = &_world->Filter<Flow::ExitGameTag>().End();
  _play = &_world->Filter<States::GamePlayState>().End();
  _panels = &_world->Filter<KnownUpgradesView>().End();
  _homeButtons = &_world->Filter<HomeButtonView>().End();
  _screens = &_world->Filter<UICore::UIScreen>().End();
}

// The delayed call captures this, so it must not outlive the system.
void SettingsUIProcessing::Destroy(Engine::Ecs::Systems& /*systems*/) { _pendingPause.Kill(); }

bool SettingsUIProcessing::InPlay() const { return _play->GetEntitiesCount() > 0; }

void SettingsUIProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_open->GetEntitiesCount() > 0) Open();
  if (_shown->GetEntitiesCount() > 0) Shown();
  // Handled after the show, so when both requests arrive in one run the pause just scheduled is
  // cancelled again.
  if (_close->GetEntitiesCount() > 0) Close();
  // Also after the show, for the same reason. The exit entities are only looked at here and left
  // in place for the system that handles them.
  if (_exit->GetEntitiesCount() > 0) _pendingPause.Kill();
  // Deleted once all the handlers have run. Each handler runs once per frame however many requests
  // came in: three open tags still ask for one screen.
  for (const Engine::Ecs::Entity entity : *_open) _world->DelEntity(entity);
  for (const Engine::Ecs::Entity entity : *_shown) _world->DelEntity(entity);
  for (const Engine::Ecs::Entity entity : *_close) _world->DelEntity(entity);
}

void SettingsUIProcessing::Open() {
  Screens::RequestScreen(*_world, Screens::Layers::SettingsLayer, Screens::SettingsLayer::Settings);
  if (InPlay()) Screens::HideLayer(*_world, Screens::Layers::MainLayer);
}

void SettingsUIProcessing::Shown() {
  const bool inPlay = InPlay();
  if (inPlay) {
    // A repeated show restarts the full 0.7 s instead of leaving two pauses pending.
    _pendingPause.Kill();
    _pendingPause = Engine::Tween::Default().DelayedCall(PauseDelaySeconds, [this] { PauseIfStillShown(); }, true);
  }
  auto& panels = _world->GetPool<KnownUpgradesView>();
  for (const Engine::Ecs::Entity entity : *_panels) {
    if (PlayerUpgrade::KnownUpgradesUI* panel = panels.Get(entity).View.Get()) inPlay ? panel->Show() : panel->Hide();
  }
  auto& homes = _world->GetPool<HomeButtonView>();
  for (const Engine::Ecs::Entity entity : *_homeButtons) {
    if (HomeButtonUI* home = homes.Get(entity).View.Get()) inPlay ? home->Show() : home->Hide();
  }
}

void SettingsUIProcessing::Close() {
  // Closing always leaves play running, however soon after the screen showed.
  _pendingPause.Kill();
  Screens::HideLayer(*_world, Screens::Layers::SettingsLayer);
  // Outside play no HUD was hidden and no pause scheduled, so hiding the settings layer is all
  // there is to undo.
  if (!InPlay()) return;
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::GamePlay);
  _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
}

void SettingsUIProcessing::PauseIfStillShown() {
  // The call fires outside Run, so the world is checked first, and Exists comes before IsAlive
  // dereferences the pointer.
  if (!Engine::Ecs::World::Exists(_world) || !_world->IsAlive() || !InPlay()) return;
  auto& screens = _world->GetPool<UICore::UIScreen>();
  for (const Engine::Ecs::Entity entity : *_screens) {
    const UICore::UIScreen& screen = screens.Get(entity);
    // Layer and ID must both match, and the screen must be active: an entity for a hidden settings
    // screen does not count.
    if (screen.Layer != static_cast<int>(Screens::Layers::SettingsLayer) ||
        screen.ID != static_cast<int>(Screens::SettingsLayer::Settings) || !screen.Active)
      continue;
    _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = true;
    // One matching screen is enough; going on could add a second pause signal.
    return;
  }
}

}  // namespace Modules::QX::Settings
