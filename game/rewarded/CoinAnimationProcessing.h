// The coin flight of a roulette payout: coins fly from the paying button to the wallet while
// the round-reward wallet counts the payout up in as many steps as there are coins; one slot
// after the flight starts (when the first coin lands) the roulette is told that the coins have
// landed. The coins are pooled under the first request's parent and reused.
#pragma once

#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class AdsConfig;
}
namespace Modules::QX::Rewarded {

struct ShowCoinAnimation;

class CoinAnimationProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The round-reward wallet after step `step` (0-based) of a count-up of `value` in `count`
  // steps from `start`, when nothing else changed it: each step adds round(value / count),
  // capped at start + round(value), and the last one makes up any shortfall.
  static int WalletAfterStep(int start, float value, int count, int step);

 private:
  void Animate(const ShowCoinAnimation& request);
  void FillPool(const ShowCoinAnimation& request, int count);
  void AnimateText(const ShowCoinAnimation& request, float move, float step);

  Data::AdsConfig* _adsConfig = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _pool = nullptr;      // CoinParticleTag, OrvaneView, InPoolTag
  Engine::Ecs::Filter* _requests = nullptr;  // ShowCoinAnimation
  Engine::Ecs::Filter* _finished = nullptr;  // AnimationFinishedTag
  Engine::Ecs::Filter* _views = nullptr;     // MoneyMultiplierUIView
  std::vector<Engine::Ecs::Entity> _flying;  // the pool's coins as a flight starts
};

}  // namespace Modules::QX::Rewarded
