// The closed choice's follow-up.
#include "game/progression/CloseBonusLayerUISystem.h"

#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/AdsConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/flow/Components.h"
#include "game/flow/SDKWrapper.h"
#include "game/progression/Components.h"
#include "game/progression/PlayerPowerUpChecker.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Progression {

using Data::PlayerUpgradeType;

// Decides what follows when an upgrade choice closes: a free level-up screen, a delayed check for
// another earned level-up, or the end of the pause. The first two send no resume signal, so play
// is not resumed between choices. _freeBonusShownLastTime carries over from one close signal to
// the next and tells CanShowFreeLevelUp that the screen just closed was the free one.
void CloseBonusLayerUISystem::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_experienceConfig);
  injector.Fill(_gameConfig);
  injector.Fill(_adsConfig);
}

void CloseBonusLayerUISystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _closed = &_world->Filter<BonusUIClosedSignal>().End();
  _experience = &_world->Filter<PlayerExperience>().End();
  _last = &_world->Filter<LastUpgradedBonus>().End();
}

void CloseBonusLayerUISystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_closed->GetEntitiesCount() == 0) return;
  auto& experiences = _world->GetPool<PlayerExperience>();
  for (const Engine::Ecs::Entity entity : *_experience) {
    // Asked before the earned level-up, which is not lost: closing the free screen brings control
    // back here, the free offer is refused, and CanPowerUp is tested then.
    if (CanShowFreeLevelUp()) {
      Screens::RequestScreen(*_world, Screens::Layers::BonusLayer, Screens::BonusLayer::FreeLevelUp);
      _freeBonusShownLastTime = true;
    } else if (_experienceConfig != nullptr &&
               PlayerPowerUpChecker::CanPowerUp(experiences.Get(entity), *_experienceConfig)) {
      _world->GetPool<DelayedPowerUpCheck>().Add(_world->NewEntity()).Delay = NextLevelUpDelay;
    } else {
      _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
    }
    // At this point the flag is true only if the free level-up was requested just above, and that
    // screen needs the layer to stay open.
    if (!_freeBonusShownLastTime) Screens::HideLayer(*_world, Screens::Layers::BonusLayer);
  }
}

// Also maintains the flag, so it must be called once per handled close. After a free screen, the
// next close clears the flag and the one after that may offer again.
bool CloseBonusLayerUISystem::CanShowFreeLevelUp() {
  // The free level-up closes with a further close signal: it never follows itself.
  if (_freeBonusShownLastTime) {
    _freeBonusShownLastTime = false;
    return false;
  }
  if (!Flow::SDKWrapper::IsRewardAvailable() || _adsConfig == nullptr || _gameConfig == nullptr) return false;
  const auto& rewarded = _adsConfig->RewardedConfig;
  // A roll equal to the chance still passes: against 0.3, a roll of 0.2 goes on and 0.4 is
  // refused.
  if (Engine::Random::Global().Value() > rewarded.ChanceForFreeLevelUp) return false;
  const int wave = _gameConfig->GetWorldWaveNumber();
  // The lower limit is inclusive and the upper one exclusive: with 3 and 10, waves 3 to 9 qualify.
  if (wave < rewarded.LevelUpShowFromLevel || wave >= _gameConfig->NextWorldEachLevel) return false;
  auto& last = _world->GetPool<LastUpgradedBonus>();
  for (const Engine::Ecs::Entity entity : *_last) {
    const LastUpgradedBonus& bonus = last.Get(entity);
    // A last pick above level 2, or one of the fallback cards Heal and Money, rules the offer out.
    // With no recorded pick the loop does not run and the offer stands.
    if (bonus.CurrentLevel > 2 || bonus.UpgradeType == PlayerUpgradeType::Heal ||
        bonus.UpgradeType == PlayerUpgradeType::Money) {
      return false;
    }
  }
  return true;
}

}  // namespace Modules::QX::Progression
