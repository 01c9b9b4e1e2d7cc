// The StormTrooper's ultimate, the laser sweep: on the button's call, with the StormTrooper in
// use, a box as big as the level's laser ray is swept from the hero's shoot-point line down the
// field (toward -z), and every enemy collider it meets takes the laser damage of the ultimate
// level at once (an enemy with several colliders, several times). The ray then stands at the
// hero's x and its picture fades out over the configured time; it is only the picture.
#pragma once

#include <array>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "engine/physics/RaycastHit.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

namespace Components {
struct LevelObjects;
}

class StormTrooperUltimateProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::size_t MaxRayHits = 50;
  static constexpr float SweepDistance = 100.0f;  // past the far end of any field
  static constexpr float RayHeight = 1.0f;        // enemies' body height above the ground

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Sweep(const Components::LevelObjects& objects, float heroX, float damage);
  void ShowRay(const Components::LevelObjects& objects, float heroX) const;

  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _calls = nullptr;   // UltimateCallSignal
  Engine::Ecs::Filter* _heroes = nullptr;  // Player
  Engine::Ecs::Filter* _levels = nullptr;  // LevelObjects
  std::array<Engine::Physics::RaycastHit, MaxRayHits> _hits{};
};

}  // namespace Modules::QX::PlayerHeroes
