// The fire shot: a hit may burn its enemy for a fixed damage and leave a burning ring on the
// ground under it. An archer tower's fire arrow burns with the allies' values and its tower's
// level; any other bullet (the hero's, a drone's, a cannon ball) with the hero's. It acts only
// during play, on enemies still alive when the hit is read.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

struct BulletHittedEnemySignal;

class FireShotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Burn(const BulletHittedEnemySignal& hit);

  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerAssistantsConfig* _assistants = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _hits = nullptr;  // BulletHittedEnemySignal
};

}  // namespace Modules::QX::Hero
