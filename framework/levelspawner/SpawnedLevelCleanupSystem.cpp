// Removing the previous level.
#include "framework/levelspawner/SpawnedLevelCleanupSystem.h"

#include "engine/assets/Resources.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"

namespace Modules::LevelSpawner {

// Init keeps the world and three filters that Run reads through plain pointers, so it must come
// first. A run without a spawn signal ends at once.
void SpawnedLevelCleanupSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signal = &_world->Filter<LevelSpawnedSignal>().End();
  _prevEntities = &_world->Filter<LevelEntityTag, CleanEntityTag>().End();
  _prevLevel = &_world->Filter<AddressableLevelAsset, CleanEntityTag>().End();
}

void SpawnedLevelCleanupSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signal->GetEntitiesCount() == 0) return;
  for (const Engine::Ecs::Entity entity : *_prevEntities) _world->DelEntity(entity);

  auto& assets = _world->GetPool<AddressableLevelAsset>();
  for (const Engine::Ecs::Entity entity : *_prevLevel) {
    // The handle lives in the component, so it is released before the entity is deleted.
    assets.Get(entity).Handle.Release();
    _world->DelEntity(entity);
  }

  // Comes after the deletions and releases, since only what they let go can be freed here.
  Engine::Assets::UnloadUnusedAssets();
  Engine::Assets::CollectIncremental(CollectBudget);
}

}  // namespace Modules::LevelSpawner
