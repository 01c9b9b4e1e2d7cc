// Writes the five hero levels through the cache to the store at once when a purchase asked for
// it (SaveHeroesLevelSignal), so a bought level survives a lost round and a closed game.
#pragma once

#include <vector>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerHeroes {

class SaveHeroesLevel final : public Engine::Ecs::ISystem {
 public:
  SaveHeroesLevel();

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // SaveHeroesLevelSignal
  std::vector<int> _levels;                 // one entry per hero, index = its value
};

}  // namespace Modules::QX::PlayerHeroes
