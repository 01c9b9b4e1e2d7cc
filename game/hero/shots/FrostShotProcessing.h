// The frost shot: a hero-kind arrow's hit may slow its enemy for a while, with a frozen look. A
// frost archer's arrow slows with the allies' factor and duration and its tower's chance; a new
// slow replaces a running one. Snowballs and enemy catapults are never slowed. The speed changer
// it leaves is counted down, and the enemy restored, by the enemies' movement.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

struct BulletHittedEnemySignal;

class FrostShotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // The chance, speed factor and duration of the hit being handled.
  void UpdateRuntimeData(float probability, float speedMultiplier, float remainingTime);
  void Handle(const BulletHittedEnemySignal& hit);
  void Freeze(Engine::Ecs::Entity bullet, Engine::Ecs::Entity enemy);

  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerAssistantsConfig* _assistants = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hits = nullptr;  // BulletHittedEnemySignal
  float _shotProbability = 0.0f;
  float _configSpeedMultiplier = 1.0f;
  float _configRemainingTime = 0.0f;
};

}  // namespace Modules::QX::Hero
