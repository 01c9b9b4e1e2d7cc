// Flies every bullet on its arc. Across the ground a bullet moves evenly from its start to its
// aim over its flight time; its height follows the current hero's flight curve, where 1 keeps the
// start height, 0 reaches the aim's and more than 1 lifts it above the start. While the target
// lives the aim follows it (raised by the configured offset); once it dies the bullet flies on
// to the last place it was seen. After its flight time a bullet rests on its aim until it hits or
// lands.
#pragma once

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

class BulletFlyProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _bullets = nullptr;  // Bullet, OrvaneView; not InPoolTag
};

}  // namespace Modules::QX::Hero
