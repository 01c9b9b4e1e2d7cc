// Necromancy: during play, while the upgrade is owned, an enemy that dies may rise as a knight on
// a free raise place of each place group. The first death after the upgrade is owned raises for
// sure, once per game scene (free place or not); later ones by the level's chance.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerUpgrade {

class NecromancyProcessing final : public Engine::Ecs::ISystem {
 public:
  // Seconds a raised knight takes to stand up.
  static constexpr float RiseSeconds = 4.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Raise();

  bool _isFirstShown = false;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _dead = nullptr;      // Enemy, DestroySignal
  Engine::Ecs::Filter* _places = nullptr;    // NecromancyPoints
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _knightPools = nullptr;  // KnightBodies
};

}  // namespace Modules::QX::PlayerUpgrade
