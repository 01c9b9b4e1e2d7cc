// The poison shot: a hit may poison its enemy, which then takes the poison's damage every reload
// period until the poison runs out, with its health bar tinted meanwhile. An enemy carries one
// poison at a time; snowballs and enemy catapults are never poisoned. An archer tower's poison
// arrow poisons with the allies' values and its tower's level. Poison runs only during unpaused
// play, on scaled time.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

struct BulletHittedEnemySignal;

class PoisonShotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Tick();
  void Poison(const BulletHittedEnemySignal& hit);

  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerAssistantsConfig* _assistants = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _play = nullptr;      // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _poisoned = nullptr;  // Enemy, Poisoned
  Engine::Ecs::Filter* _hits = nullptr;      // BulletHittedEnemySignal
};

}  // namespace Modules::QX::Hero
