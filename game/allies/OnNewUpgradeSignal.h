// The allies follow the upgrade levels: in every frame with an upgrade signal (a pick, a free
// level-up or the replay at a level spawn) the cannon's and the catapult's views, the drones'
// visuals and the archer towers are shown exactly while their upgrade is owned, and each drone
// takes its level's values. The cannon and the catapult ask for their showcase once, on the
// first real pick that owns them; a replayed level never starts one.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Engine {
class GameObject;
}

namespace Modules::QX::PlayerAssistants::Systems {

class OnNewUpgradeSignal final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void ShowUpgrade(Engine::Ecs::Entity ally, bool isUpgraded, Engine::GameObject* view);
  bool AnyLoadSignal() const;

  const Data::PlayerAssistantsConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;    // NewUpgradeSignal
  Engine::Ecs::Filter* _cannons = nullptr;    // Cannon
  Engine::Ecs::Filter* _catapults = nullptr;  // Catapult
  Engine::Ecs::Filter* _drones = nullptr;     // Drone
  Engine::Ecs::Filter* _archers = nullptr;    // Archer, OrvaneView
};

}  // namespace Modules::QX::PlayerAssistants::Systems
