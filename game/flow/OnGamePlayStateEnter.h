// Entering play: the in-round screen replaces the lobby's, the lobby panel goes, and the archer
// towers the lobby hid stand again where their upgrade is owned.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Flow {

class OnGamePlayStateEnter final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _entered = nullptr;  // GamePlayState, StateEnter
  Engine::Ecs::Filter* _heroes = nullptr;   // Player
  Engine::Ecs::Filter* _towers = nullptr;   // Archer, OrvaneView
  const Data::PlayerUpgrades* _upgrades = nullptr;
};

}  // namespace Modules::QX::Flow
