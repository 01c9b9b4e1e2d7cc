// Starts the hero's shots. A hero with a live target, no cooldown left, not stunned and not
// being revived starts its shot animation and its cooldown; the arrow itself leaves on the
// animation's attack event (PlayerShotProcessing). The animation plays at the pace of the
// cooldown, so a shorter reload plays it faster. Only in gameplay and while not paused.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class PlayerTryToShoot final : public Engine::Ecs::ISystem {
 public:
  // Seconds between two shots: a non-zero talent attack speed replaces the hero's reload time
  // (it is not added to it), and the DecreaseReload upgrade multiplies whichever applies.
  static float ReloadTime(const Data::PlayerUpgrades& upgrades, const Data::GameConfig& config,
                          const Data::PlayerBonusesConfig* bonuses);

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _playerBonusesConfig = nullptr;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _heroes = nullptr;    // Player; not Reload, not ReviveInProgressTag
};

}  // namespace Modules::QX::Hero
