// The current world's scenery.
#include "game/flow/LevelVisualChangeProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Flow {

// Switches scenery by world on the frame play is entered. Init keeps a filter for entities that
// carry both GamePlayState and StateEnter, and Run does nothing while it is empty. Otherwise it
// goes through each LevelVisuals entity and sets its pieces active or inactive.
void LevelVisualChangeProcessor::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _playEntered = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _visuals = &_world->Filter<LevelVisuals>().End();
}

void LevelVisualChangeProcessor::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_playEntered->GetEntitiesCount() == 0) return;
  const auto current = static_cast<Data::WorldType>(PlayerLevel::ProgressionInfo::CurrentWorld);
  auto& visuals = _world->GetPool<LevelVisuals>();
  for (const Engine::Ecs::Entity entity : *_visuals) {
    for (const auto& [world, piece] : visuals.Get(entity).Visuals) {
      // Pieces of other worlds are hidden in the same pass, so no earlier scenery lingers; an
      // empty reference is skipped.
      if (Engine::GameObject* object = piece.Get()) object->SetActive(world == current);
    }
  }
}

}  // namespace Modules::QX::Flow
