// The chest game's money: each opened chest pays into the round-reward wallet. The first chest
// after a level spawn pays the top of the configured range, the second its bottom, later ones a
// draw within it, each plus a small random addition. The count runs over every chest opened since
// the level spawned, not per visit of the screen.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class AdsConfig;
struct RewardedConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Rewarded {

class ChestClickedProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The money of chest number `attempt` (from 1); a random draw.
  static int ChestMoney(const Data::RewardedConfig& config, int attempt);
  int AttemptNumber() const { return _attemptNumber; }

 private:
  Data::AdsConfig* _adsConfig = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _spawned = nullptr;  // LevelSpawnedSignal
  Engine::Ecs::Filter* _pressed = nullptr;  // ChestButtonPressedSignal
  int _attemptNumber = 1;
  // The chest's skin prize is switched off; kept so that it stays per level when it returns.
  bool _skinGetShown = false;
};

}  // namespace Modules::QX::Rewarded
