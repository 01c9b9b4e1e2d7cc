// Turns this frame's shot requests into bullets. It stands after every shot producer (the hero,
// corpse explosions, the archer's ultimate, the triple and cross shots): a shot made after it is
// never flown. A parked hero bullet is reused when one has waited out its pause in the pool;
// otherwise a new arrow is made from the configured template.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class GameConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

struct ShotSignal;

class BulletSpawner final : public Engine::Ecs::ISystem {
 public:
  // Flights never end sooner, so a point-blank shot still shows, nor later, so a far one lands.
  static constexpr float MinFlyTime = 0.1f;
  static constexpr float MaxFlyTime = 15.0f;

  // Seconds of flight from `from` to `to` at `speed`: the squared distance over the squared
  // speed (no square root: the time grows with the square of the distance), clamped.
  static float CalculateFlyTime(glm::vec3 from, glm::vec3 to, float speed);

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // A bullet standing at `at`, ready to fly: a parked one, else a new one; null without a
  // template to make one from.
  Engine::Ecs::Entity TakeOrCreate(glm::vec3 at);
  void Launch(Engine::Ecs::Entity shotEntity, const ShotSignal& shot, Engine::Ecs::Entity bullet);
  void CopyModifiers(Engine::Ecs::Entity shotEntity, Engine::Ecs::Entity bullet);

  Data::GameConfig* _config = nullptr;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shots = nullptr;  // ShotSignal
  // Bullet, OrvaneView, BulletHitTrigger, InPoolTag; not WaitTimer, HelperBulletVisualComponent,
  // AllyShotTag
  Engine::Ecs::Filter* _pool = nullptr;
};

}  // namespace Modules::QX::Hero
