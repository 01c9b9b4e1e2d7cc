// When the upgrade choice (or the free level-up offer) closes: offers the free level-up now and
// then, or arranges the next level-up the experience already covers (play stays paused), or
// resumes play; and hides the bonus layer unless the free level-up offer just opened on it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class AdsConfig;
class GameConfig;
class PlayerExperienceConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Progression {

class CloseBonusLayerUISystem final : public Engine::Ecs::ISystem {
 public:
  // Real seconds before the next level-up check, so the closed choice is out of the way.
  static constexpr float NextLevelUpDelay = 0.25f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  bool CanShowFreeLevelUp();

  Data::PlayerExperienceConfig* _experienceConfig = nullptr;
  Data::GameConfig* _gameConfig = nullptr;
  Data::AdsConfig* _adsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _closed = nullptr;      // BonusUIClosedSignal
  Engine::Ecs::Filter* _experience = nullptr;  // PlayerExperience
  Engine::Ecs::Filter* _last = nullptr;        // LastUpgradedBonus
  bool _freeBonusShownLastTime = false;
};

}  // namespace Modules::QX::Progression
