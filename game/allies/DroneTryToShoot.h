// An engaged drone shoots its target at its level's rate while the target is within its range,
// and drops the target in the frame it dies or is being destroyed. It
// reads neither the game state nor the pause; nothing runs while drones are not owned.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class Transform;
}
namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerAssistants {

struct Drone;
struct DroneTarget;

class DroneTryToShoot final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Shoot(Drone& drone, const DroneTarget& target, const Engine::Transform& aim);

  const Data::PlayerAssistantsConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _engaged = nullptr;  // Drone, OrvaneView, DroneTarget
  Engine::Ecs::Filter* _pool = nullptr;     // Bullet, OrvaneView, AllyShotTag, InPoolTag; not CannonBulletTag
};

}  // namespace Modules::QX::PlayerAssistants
