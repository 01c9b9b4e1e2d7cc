// The start of play.
#include "game/flow/OnGamePlayStateEnter.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

void OnGamePlayStateEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _entered = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
}

void OnGamePlayStateEnter::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_entered->GetEntitiesCount() == 0) return;
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::GamePlay);
  Screens::HideLayer(*_world, Screens::Layers::PanelLayer);
  // Later: the scene fog goes off (with the renderer); each allied archer tower is shown exactly
  // when its upgrade's level is above 0 (with the allies); each hero plays its start animation,
  // applies its current health again and loses ReviveInProgressTag (with the hero).
}

}  // namespace Modules::QX::Flow
