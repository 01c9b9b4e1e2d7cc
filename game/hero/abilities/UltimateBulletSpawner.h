// The Ninja's, the Magician's and the Military hero's ultimate: on the button's call, a
// projectile (smoke bomb, fireball, bazooka shell) thrown from the hero's shoot point at the spot
// where the nearest enemy stands now, at any distance (of two at equal distance, the later one).
// It carries the record of the hero's ultimate level; with no enemy on the field nothing is
// thrown. Other heroes' calls are left to their own systems.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

class UltimateBulletSpawner final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::Entity NearestEnemy(glm::vec3 from) const;
  void Throw(glm::vec3 start, glm::vec3 aim);

  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _calls = nullptr;    // UltimateCallSignal
  Engine::Ecs::Filter* _heroes = nullptr;   // Player, OrvaneView
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy, OrvaneView
};

}  // namespace Modules::QX::PlayerHeroes
