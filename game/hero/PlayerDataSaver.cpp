// The checkpoint save and the upgrade replay.
#include "game/hero/PlayerDataSaver.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/progression/Components.h"

namespace Modules::QX::Hero {

// Answers a level spawn or world change signal by saving, resetting and replaying, in that order.
// The save thus holds the state from before any reset, and the replay signals go out only after
// the bonuses have been cleared.
void PlayerDataSaver::Inject(Engine::Ecs::Injector& injector) { injector.Require(_config); }

void PlayerDataSaver::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _levelSpawned = &_world->Filter<LevelSpawner::LevelSpawnedSignal>().End();
  _changeWorld = &_world->Filter<Flow::ChangeWorldSignal>().End();
  _experience = &_world->Filter<Progression::PlayerExperience>().End();
}

void PlayerDataSaver::Run(Engine::Ecs::Systems& /*systems*/) {
  const bool spawned = _levelSpawned->GetEntitiesCount() > 0;
  if (spawned && _config->IsSaveProgressWave()) Data::PlayerDataSerializer::Save();
  // Either signal is enough, and both in one frame still lead to a single reset and replay.
  if (!spawned && _changeWorld->GetEntitiesCount() == 0) return;

  if (_config->GetWorldWaveNumber() == 1) StartWorldRun();
  ReplayUpgrades();
}

void PlayerDataSaver::StartWorldRun() {
  Data::PlayerDataSerializer::ResetBonuses();
  Data::PlayerDataSerializer::ResetPlayerExp();
  auto& experiences = _world->GetPool<Progression::PlayerExperience>();
  // The live components are reset along with the serializer's data; otherwise they would keep the
  // last run's values.
  for (const Engine::Ecs::Entity entity : *_experience) experiences.Get(entity) = {0.0f, -1};
}

void PlayerDataSaver::ReplayUpgrades() {
  auto& signals = _world->GetPool<Flow::NewUpgradeSignal>();
  // By index, not by walking PlayerUpgradeAsArray: the card draw shuffles that list in place.
  for (std::size_t i = 0; i < Data::PlayerDataSerializer::PlayerUpgradeAsArray.size(); ++i) {
    // The index is cast straight to the upgrade type, so the array size must match the enum's
    // values. No level is checked here: upgrades still at level zero are signalled too.
    signals.Add(_world->NewEntity()) = {static_cast<Data::PlayerUpgradeType>(i), true};
  }
}

}  // namespace Modules::QX::Hero
