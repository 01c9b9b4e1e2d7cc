// The life drain: a hero arrow's hit may heal the hero by a share of the hit's damage. It stands
// after the crits and headshots, so it heals from the damage they set (a headshot fills the
// hero's health), and only the hero's own kind of bullet drains.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class LifeDrainProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hits = nullptr;    // BulletHittedEnemySignal
  Engine::Ecs::Filter* _heroes = nullptr;  // Player
};

}  // namespace Modules::QX::Hero
