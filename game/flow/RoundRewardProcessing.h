// Adds up the diamonds and rank experience that each finished round earns and pays them out,
// with the money gathered in the round-reward wallet, when a results screen shows. Between two
// payouts (results screens open only after checkpoint levels) the sums keep growing; they live
// only in this system, so a closed game loses what was not paid yet.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow {

class RoundRewardProcessing final : public Engine::Ecs::ISystem {
 public:
  // The wallet of the diamonds, which has no WalletType name.
  static constexpr int DiamondWalletIndex = 3;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  float RoundDiamondReward() const { return _roundDiamondReward; }
  int RoundExpReward() const { return _roundExpReward; }

 private:
  void PayOut();

  Data::GameConfig* _gameConfig = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _wonEntered = nullptr;   // RoundCompletedState, StateEnter
  Engine::Ecs::Filter* _lostEntered = nullptr;  // RoundFailedState, StateEnter
  Engine::Ecs::Filter* _shown = nullptr;        // RoundCompletedView, UpdateRoundCompleteUISignal
  Engine::Ecs::Filter* _talentsViews = nullptr;  // TalentsView
  Engine::Ecs::Filter* _rankViews = nullptr;     // RankProgressView

  float _roundDiamondReward = 0.0f;
  int _roundExpReward = 0;
  float _roundMoneyReward = 0.0f;
};

}  // namespace Modules::QX::Flow
