// The wave bar's decider.
#include "game/screens/UpdateLevelProgressUISystem.h"

#include <algorithm>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/screens/WaveProgressUI.h"

namespace Modules::QX::Screens {

// Turns two signals into a slider position for the wave bars. A level's spawn resets the wave
// count and looks up the level's number of waves; a wave signal then advances the count and sends
// the new share to the views. The spawn is handled first, so a wave that starts in the same run
// already counts for the new level.
void UpdateLevelProgressUISystem::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_gameConfig);
  injector.Fill(_levelsConfig);
}

void UpdateLevelProgressUISystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _levelSpawned = &_world->Filter<LevelSpawner::LevelSpawnedSignal>().End();
  _nextWave = &_world->Filter<Enemies::NextWaveSignal>().End();
  _views = &_world->Filter<LevelProgressView>().End();
}

void UpdateLevelProgressUISystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gameConfig == nullptr) return;
  if (_levelSpawned->GetEntitiesCount() > 0) {
    // Starts one below zero so that the first wave shows an empty slider: with 4 waves the values
    // run 0, 0.25, 0.5, 0.75.
    _pastWaves = -1;
    const Data::SpawnConfig* level = _levelsConfig ? _levelsConfig->GetConfig(*_gameConfig, 1) : nullptr;
    _wavesOnLevel = level != nullptr ? level->NumberOfWaves() : 0;
  }
  if (_nextWave->GetEntitiesCount() == 0) return;
  ++_pastWaves;
  // The content refuses a level without waves; a level that could not be found shows no step.
  if (_wavesOnLevel <= 0) return;
  // Turns a number counted from 1 into a slider counted from 0: with blocks of 5, number 5 gives
  // slider 4 and number 6 gives 0 again.
  const int slider = (_gameConfig->GetWorldWaveNumber() - 1) % WaveProgressUI::LevelsPerBlock;
  const float value = static_cast<float>(std::max(_pastWaves, 0)) / static_cast<float>(_wavesOnLevel);
  auto& views = _world->GetPool<LevelProgressView>();
  for (const Engine::Ecs::Entity entity : *_views) {
    if (WaveProgressUI* view = views.Get(entity).View.Get()) view->SetProgress(slider, value);
  }
}

}  // namespace Modules::QX::Screens
