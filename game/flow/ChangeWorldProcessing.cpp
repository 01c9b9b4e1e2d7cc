// Selecting a world.
#include "game/flow/ChangeWorldProcessing.h"

#include <algorithm>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/data/GameConfig.h"
#include "game/flow/WorldComponents.h"
#include "game/screens/ProgressPanelUI.h"
#include "game/screens/StartLevelButtonUI.h"
#include "game/screens/WorldNameUI.h"

namespace Modules::QX::Flow {

using PlayerLevel::ProgressionInfo;

// Turns world change signals into a saved choice and refreshed lobby widgets. Run reads the
// current index anew for each signal, TargetIndex works out the new position without touching any
// state, and Select applies it. The signals are left in place here.
void ChangeWorldProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void ChangeWorldProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<ChangeWorldSignal>().End();
  _startButtons = &_world->Filter<Screens::StartLevelButtonView>().End();
  _worldNames = &_world->Filter<Screens::WorldNameView>().End();
  _progressPanels = &_world->Filter<Screens::ProgressPanel>().End();
}

// In an order of 4 worlds, Right at index 3 gives min(4, 3) = 3, which equals the current index,
// so the result is -1; Left at index 1 gives 0.
int ChangeWorldProcessing::TargetIndex(const ChangeWorldSignal& signal, int currentIndex, int orderLength) {
  int current = currentIndex;
  int target = signal.Direction == ButtonDirection::Left ? std::max(0, current - 1)
                                                         : std::min(current + 1, orderLength - 1);
  // A load overrides the arrow's result. Comparing with 0 rather than the real index lets index 2
  // come back as 2 instead of counting as unchanged, while index 0 still gives -1.
  if (signal.IsLoad) {
    target = std::max(0, current);
    current = 0;
  }
  return target == current ? -1 : target;
}

void ChangeWorldProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _config == nullptr) return;
  const auto& order = _config->WorldsOrder;
  // Content without a world order has nothing to choose from.
  if (order.empty()) return;
  auto& signals = _world->GetPool<ChangeWorldSignal>();
  for (const Engine::Ecs::Entity entity : *_signals) {
    const int target = TargetIndex(signals.Get(entity), _config->GetCurrentWorldIndex(), static_cast<int>(order.size()));
    // The target is a position in the order, while Select takes a world number: with an order of
    // 1, 3, 2, target 1 selects world 3.
    if (target >= 0) Select(static_cast<int>(order[static_cast<std::size_t>(target)]));
  }
}

void ChangeWorldProcessing::Select(int worldNumber) {
  // The new world is stored before the widgets refresh, since their UpdateView takes no argument
  // and is not told which world was chosen.
  ProgressionInfo::UpdateWorld(worldNumber);
  ProgressionInfo::Save();

  const auto& reached = ProgressionInfo::WorldsWaves;
  // WorldsWaves is indexed by world number, not by position in the order. A number outside it
  // counts as not reached, and the range checks must stay ahead of the read. With waves 0, 4, 0,
  // world 1 is reached and world 2 is not.
  const bool wasReached = worldNumber >= 0 && static_cast<std::size_t>(worldNumber) < reached.size() &&
                          reached[static_cast<std::size_t>(worldNumber)] > 0;
  auto& buttons = _world->GetPool<Screens::StartLevelButtonView>();
  for (const Engine::Ecs::Entity entity : *_startButtons) {
    if (Screens::StartLevelButtonUI* button = buttons.Get(entity).View.Get()) button->ChangeState(wasReached);
  }
  auto& names = _world->GetPool<Screens::WorldNameView>();
  for (const Engine::Ecs::Entity entity : *_worldNames) {
    if (Screens::WorldNameUI* name = names.Get(entity).View.Get()) name->UpdateView();
  }
  auto& panels = _world->GetPool<Screens::ProgressPanel>();
  for (const Engine::Ecs::Entity entity : *_progressPanels) {
    if (Screens::ProgressPanelUI* panel = panels.Get(entity).View.Get()) panel->UpdateView();
  }
}

}  // namespace Modules::QX::Flow
