// Removes the previous level once the next one stands: in a frame with a LevelSpawnedSignal it
// destroys the entities marked with both LevelEntityTag and CleanEntityTag (their objects go with
// them), releases and drops the level assets marked for cleaning, then asks the engine to free
// what nothing uses any more. An in-place restart's announcement runs it too.
#pragma once

#include <chrono>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::LevelSpawner {

class SpawnedLevelCleanupSystem final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::chrono::milliseconds CollectBudget{100};

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signal = nullptr;        // LevelSpawnedSignal
  Engine::Ecs::Filter* _prevEntities = nullptr;  // LevelEntityTag with CleanEntityTag
  Engine::Ecs::Filter* _prevLevel = nullptr;     // AddressableLevelAsset with CleanEntityTag
};

}  // namespace Modules::LevelSpawner
