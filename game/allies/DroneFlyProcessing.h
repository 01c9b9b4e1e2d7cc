// Drones fly: an engaged drone to its hover point above and in front of its target (farther in
// front of a boss, and of a mini-boss), an idle one to its post, which keeps its offset from the
// world origin carried along the ground with the hero. A drone turns to face where it flies and
// slows as it closes in on its point. Nothing runs while drones are not owned; a paused frame
// has no time, so they stand still.
#pragma once

#include <glm/glm.hpp>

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

struct DroneTarget;

class DroneFlyProcessing final : public Engine::Ecs::ISystem {
 public:
  // Within this squared distance of its point a drone moves by the whole remaining offset per
  // unit of speed and time, so it eases in instead of overshooting.
  static constexpr float SlowDownSqrDistance = 1.5f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  glm::vec3 HoverPoint(const DroneTarget& target) const;
  void MoveDrone(Engine::Transform& drone, glm::vec3 point, bool isNearPlayer) const;

  const Data::PlayerAssistantsConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _drones = nullptr;  // Drone, OrvaneView
  Engine::Ecs::Filter* _heroes = nullptr;  // Player, OrvaneView
};

}  // namespace Modules::QX::PlayerAssistants
