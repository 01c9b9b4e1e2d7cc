// The electric shot: a hero-kind arrow's hit may push its enemy back, away from the way it
// faces, over a short slide in the physics step. The pushed enemy leaves any fight, stands
// still for the slide, runs again and, if it shoots, looks for a new target. Climbers, bosses,
// mini-bosses and flyers are never pushed. An electric archer's arrow pushes with the allies'
// strength and its tower's level.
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

class ElectricShotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Handle(const BulletHittedEnemySignal& hit);
  bool Pushable(Engine::Ecs::Entity bullet, Engine::Ecs::Entity enemy) const;
  void Push(Engine::Ecs::Entity bullet, Engine::Ecs::Entity enemy, float strength);

  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerAssistantsConfig* _assistants = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hits = nullptr;  // BulletHittedEnemySignal
};

}  // namespace Modules::QX::Hero
