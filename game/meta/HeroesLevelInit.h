// Copies the cached hero levels into the run state at every level spawn. The first hero is
// always playable, so its level is raised to at least 1; the others stay locked at 0 until
// bought. Entries past the five heroes are ignored.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerHeroes {

class HeroesLevelInit final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::Filter* _spawned = nullptr;  // LevelSpawnedSignal
};

}  // namespace Modules::QX::PlayerHeroes
