// The world change's reload and replay.
#include "game/progression/PlayerUpgradesInit.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/progression/Components.h"

namespace Modules::QX::Progression {

void PlayerUpgradesInit::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _changeWorld = &_world->Filter<Flow::ChangeWorldSignal>().End();
  _experience = &_world->Filter<PlayerExperience>().End();
}

void PlayerUpgradesInit::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_changeWorld->GetEntitiesCount() == 0) return;

  // Must come first: the replayed levels and the experience read below are to be the new world's.
  Data::PlayerDataSerializer::LoadWorldDependent();
  auto& signals = _world->GetPool<Flow::NewUpgradeSignal>();
  // By index: the card draw shuffles PlayerUpgradeAsArray in place.
  for (std::size_t i = 0; i < Data::PlayerDataSerializer::PlayerUpgradeAsArray.size(); ++i) {
    // The true marks a replay, so levels are applied without being raised. Types at level 0 are
    // sent as well, so that the old world's level does not linger in the mirror.
    signals.Add(_world->NewEntity()) = {static_cast<Data::PlayerUpgradeType>(i), true};
  }
  auto& experiences = _world->GetPool<PlayerExperience>();
  auto& loaded = _world->GetPool<NewExpSignal>();
  for (const Engine::Ecs::Entity entity : *_experience) {
    experiences.Get(entity) = {Data::PlayerDataSerializer::GetPlayerExp(), -1};
    // The signal sits on the experience entity itself; GetOrAdd turns one already there into a
    // loaded signal instead of adding a second.
    loaded.GetOrAdd(entity).IsLoaded = true;
  }
}

}  // namespace Modules::QX::Progression
