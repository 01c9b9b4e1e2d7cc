// The cross shot: a hero arrow whose hit was just detected may fly on through its victim. A new
// shot starts at the hit point and keeps the arrow's heading on the flat, ignoring the enemy it
// came out of; each generation hits weaker, and an arrow splits again until the level's number
// of generations exists. It stands before the bullet spawner, which flies the new shot in the
// same frame. A ricocheting arrow does not split.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class CrossShotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Split(Engine::Ecs::Entity bullet, int generation);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  // PlayerBulletTag, OrvaneView, LastHittedSignal; not BulletRicocheted
  Engine::Ecs::Filter* _hits = nullptr;
};

}  // namespace Modules::QX::Hero
