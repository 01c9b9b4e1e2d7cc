// Level-ups: on changed experience (and on a delayed check after a closed choice) the run rises
// one player level when it reaches the next threshold, which pauses play and opens the upgrade
// choice. On loaded experience it only works the level out again. One level per check: a
// second level the experience covers waits for the choice to close.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerExperienceConfig;
}

namespace Modules::QX::Progression {

struct PlayerExperience;

class PlayerPowerUpChecker final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  static bool CanPowerUp(const PlayerExperience& exp, const Data::PlayerExperienceConfig& config);

 private:
  void PowerUpCheck();
  void ShowLevel(const PlayerExperience& exp);

  Data::PlayerExperienceConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _delayed = nullptr;     // DelayedPowerUpCheck
  Engine::Ecs::Filter* _signals = nullptr;     // NewExpSignal
  Engine::Ecs::Filter* _experience = nullptr;  // PlayerExperience
  Engine::Ecs::Filter* _widgets = nullptr;     // LevelAndExpUIView
};

}  // namespace Modules::QX::Progression
